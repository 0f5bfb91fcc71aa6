// The instant where a smooth function of time changes sign inside a bracket: Newton's method from
// the secant point of the bracket, kept inside the bracket (a step that would leave it halves the
// bracket instead), so that it converges in a few steps and cannot run away where the slope
// vanishes.
#pragma once

#include <cmath>

namespace ortivo::precise {

inline constexpr int MostCrossingSteps = 100;

// A function's value and its slope at one instant.
struct ValueAndSlope {
  double value;
  double slope;
};

// f(a) = fa and f(b) = fb lie on opposite sides of 0 (or one is 0), a < b; the result lies in
// [a, b] and within `tolerance` of the crossing.
template <class Function>
double FindCrossing(const Function& f, double a, double fa, double b, double fb, double tolerance) {
  if (fa == 0) return a;
  if (fb == 0) return b;
  double t = (a * fb - b * fa) / (fb - fa);
  for (int step = 0; step < MostCrossingSteps; ++step) {
    const ValueAndSlope here = f(t);
    if (here.value == 0) return t;
    if ((here.value < 0) == (fa < 0)) {
      a = t;
      fa = here.value;
    } else {
      b = t;
    }
    double next = t - here.value / here.slope;
    if (!(next > a && next < b)) next = (a + b) / 2;
    if (std::fabs(next - t) < tolerance) return next;
    t = next;
  }
  return t;
}

}  // namespace ortivo::precise
