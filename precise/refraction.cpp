// The refraction and the visible horizon of the Sun at a moment: the same in a build with ERFA
// and in one without.
#include <cmath>
#include <numbers>

#include "precise/horizon.h"
#include "precise/sun_moment.h"

namespace ortivo::precise {

namespace {

// Saemundsson's refraction: R = A / tan(h + B / (h + C)), R in arc minutes, h in degrees.
inline constexpr double RefractionScale = 1.02;  // arc minutes
inline constexpr double RefractionB = 10.3;      // degrees squared
inline constexpr double RefractionC = 5.11;      // degrees
inline constexpr double RadiansPerDegree = std::numbers::pi / 180;
// Halvings of the degree between the formula's lowest altitude and the horizon: down to 1e-16°.
inline constexpr int BisectionSteps = 54;

}  // namespace

std::optional<double> StandardRefractionAt(double h) {
  if (!(h >= LowestRefractedAltitude)) return std::nullopt;
  const double arcMinutes =
      RefractionScale / std::tan((h + RefractionB / (h + RefractionC)) * RadiansPerDegree);
  return arcMinutes / ArcMinutesPerDegree;
}

std::optional<double> RefractionAt(double h, const ObserverHorizon& horizon) {
  const std::optional<double> standard = StandardRefractionAt(h);
  if (!standard) return std::nullopt;
  return *standard * RefractionFactor(horizon);
}

std::optional<double> VisibleHorizonAltitude(const ObserverHorizon& horizon) {
  // The apparent altitude h + R(h) grows with h (R falls slower than h climbs): bisection from the
  // formula's lowest altitude up to the true horizon, where it is R(0) above -dip.
  const double horizonAltitude = -DipOfHorizon(horizon);
  const auto apparent = [&](double h) { return h + *RefractionAt(h, horizon); };
  double below = LowestRefractedAltitude, above = 0;
  if (apparent(below) > horizonAltitude) return std::nullopt;
  for (int i = 0; i < BisectionSteps; ++i) {
    const double middle = (below + above) / 2;
    (apparent(middle) > horizonAltitude ? above : below) = middle;
  }
  return (below + above) / 2;
}

SextantAltitudes AltitudesAboveVisibleHorizon(const SunAtMoment& sun,
                                              const ObserverHorizon& horizon) {
  const double dip = DipOfHorizon(horizon);
  const auto above = [&](double trueAltitude) -> std::optional<double> {
    const std::optional<double> refraction = RefractionAt(trueAltitude, horizon);
    if (!refraction) return std::nullopt;
    return trueAltitude + *refraction + dip;
  };
  const double semiDiameter = sun.semiDiameter / ArcMinutesPerDegree;
  return {.centre = above(sun.trueAltitude),
          .lowerLimb = above(sun.trueAltitude - semiDiameter),
          .upperLimb = above(sun.trueAltitude + semiDiameter)};
}

}  // namespace ortivo::precise
