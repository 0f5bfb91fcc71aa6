#include "precise/delta_t.h"

#include <array>
#include <cstddef>

namespace ortivo::precise {

namespace {

inline constexpr double MonthsPerYear = 12;
inline constexpr double MidMonth = 0.5;  // of a month: the polynomials are read at mid-month

inline constexpr std::size_t MostCoefficients = 8;  // the seventh degree of 1800..1860

// A polynomial in t = (y - origin) / scale: c0 + c1 t + c2 t^2 + ..., valid up to the decimal year
// `until` (exclusive), from the end of the span before; added to the long-term parabola where
// `onParabola`.
struct DeltaTSpan {
  double until;
  double origin;
  double scale;
  std::array<double, MostCoefficients> coefficients;  // the higher ones 0
  bool onParabola = false;
};

// Espenak and Meeus, "Polynomial expressions for Delta T", each span with its own origin; the
// fractions 1/7129, 1/1174000, 1/233174, 1/233, 1/2547, 1/260 and 1/718 are theirs.
const std::array<DeltaTSpan, 13> Spans{{
    {500, 0, 100, {10583.6, -1014.41, 33.78311, -5.952053, -0.1798452, 0.022174192, 0.0090316521}},
    {1600,
     1000,
     100,
     {1574.2, -556.01, 71.23472, 0.319781, -0.8503463, -0.005050998, 0.0083572073}},
    {1700, 1600, 1, {120, -0.9808, -0.01532, 1.0 / 7129}},
    {1800, 1700, 1, {8.83, 0.1603, -0.0059285, 0.00013336, -1.0 / 1174000}},
    {1860,
     1800,
     1,
     {13.72, -0.332447, 0.0068612, 0.0041116, -0.00037436, 0.0000121272, -0.0000001699,
      0.000000000875}},
    {1900, 1860, 1, {7.62, 0.5737, -0.251754, 0.01680668, -0.0004473624, 1.0 / 233174}},
    {1920, 1900, 1, {-2.79, 1.494119, -0.0598939, 0.0061966, -0.000197}},
    {1941, 1920, 1, {21.20, 0.84493, -0.076100, 0.0020936}},
    {1961, 1950, 1, {29.07, 0.407, -1.0 / 233, 1.0 / 2547}},
    {1986, 1975, 1, {45.45, 1.067, -1.0 / 260, -1.0 / 718}},
    {2005, 2000, 1, {63.86, 0.3345, -0.060374, 0.0017275, 0.000651814, 0.00002373599}},
    {2050, 2000, 1, {62.92, 0.32217, 0.005589}},
    // 2050..2150: the parabola less 0.5628 (2150 - y), so that it meets the span before.
    {2150, 2150, 1, {0, 0.5628}, true},
}};

// The long-term parabola: -20 + 32 u^2, u in centuries from 1820.
inline constexpr double ParabolaFirstYear = -500;
inline constexpr double ParabolaEpoch = 1820;
inline constexpr double ParabolaScale = 100;
inline constexpr double ParabolaOffset = -20;    // seconds
inline constexpr double ParabolaCurvature = 32;  // seconds per century squared

double Parabola(double y) {
  const double u = (y - ParabolaEpoch) / ParabolaScale;
  return ParabolaOffset + ParabolaCurvature * u * u;
}

double Polynomial(const DeltaTSpan& span, double y) {
  const double t = (y - span.origin) / span.scale;
  double sum = 0, power = 1;
  for (double c : span.coefficients) {
    sum += c * power;
    power *= t;
  }
  return sum;
}

}  // namespace

double MidMonthYear(int year, int month) { return year + (month - MidMonth) / MonthsPerYear; }

double DeltaTSeconds(double y) {
  if (y < ParabolaFirstYear) return Parabola(y);
  for (const DeltaTSpan& span : Spans) {
    if (y >= span.until) continue;
    return span.onParabola ? Parabola(y) + Polynomial(span, y) : Polynomial(span, y);
  }
  return Parabola(y);
}

}  // namespace ortivo::precise
