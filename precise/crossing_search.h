// The instant where a smooth function of time changes sign inside a bracket, by the Illinois
// variant of the regula falsi (Dowell and Jarratt, BIT 11, 1971): the secant through the two ends,
// with the value at an end that stays twice in a row halved, so that both ends close in.
#pragma once

#include <cmath>

namespace ortivo::precise {

inline constexpr int MostCrossingSteps = 100;

// f(a) = fa and f(b) = fb lie on opposite sides of 0 (or one is 0); the result lies in [a, b] and
// within `tolerance` of the crossing.
template <class Function>
double FindCrossing(const Function& f, double a, double fa, double b, double fb, double tolerance) {
  if (fa == 0) return a;
  if (fb == 0) return b;
  double previous = a;
  int keptEnd = 0;  // -1: a stayed last step, +1: b stayed
  for (int step = 0; step < MostCrossingSteps; ++step) {
    const double c = (a * fb - b * fa) / (fb - fa);
    if (std::fabs(c - previous) < tolerance || std::fabs(b - a) < tolerance) return c;
    previous = c;
    const double fc = f(c);
    if (fc == 0) return c;
    if ((fc < 0) == (fb < 0)) {
      b = c;
      fb = fc;
      if (keptEnd == -1) fa /= 2;
      keptEnd = -1;
    } else {
      a = c;
      fa = fc;
      if (keptEnd == +1) fb /= 2;
      keptEnd = +1;
    }
  }
  return (a * fb - b * fa) / (fb - fa);
}

}  // namespace ortivo::precise
