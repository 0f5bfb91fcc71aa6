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

double VisibleHorizonAltitude(const ObserverHorizon& horizon) {
  return -StandardRefraction / ArcMinutesPerDegree - DipOfHorizon(horizon);
}

}  // namespace ortivo::precise
