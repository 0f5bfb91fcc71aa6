#include "precise/sun_watch.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

#include "precise/sun_moment_parts.h"
#include "precise/sun_position.h"

namespace ortivo::precise {

namespace {

inline constexpr double NodesPerDay = ERFA_DAYSEC / WatchNodeSeconds;
inline constexpr int NodesBefore = 2;
inline constexpr int InterpolationNodes = 6;
// eraEpv00 fits the Earth's series within a century of J2000 and says so outside.
inline constexpr double FittedYears = 100;
// The largest difference of the interpolated right ascension and declination from the full
// chain's, radians, and of the distances relative to theirs: the rounding of the two ways stays
// under 4e-13 (tests/precise/sun_watch_test.cpp measures it), a two-hundred-and-fiftieth of this.
inline constexpr double MostDifference = 1e-10;
// An azimuth's bound wider than this is of no use: the moment is computed in full.
inline constexpr double WidestAzimuthBound = 1e-3;  // radians

WatchNode NodeAt(long index) {
  const double ttMjd = static_cast<double>(index) / NodesPerDay;
  const ApparentSun sun = ApparentSunAt(ttMjd);
  return {.rightAscensionFromOrigin = eraAnp(sun.rightAscension + sun.equationOfOrigins),
          .declination = sun.declination,
          .distance = sun.distance,
          .heliocentricDistance = SunDistance(ttMjd)};
}

// The nodes from `first` to `first + InterpolationNodes - 1`, keeping those already made.
const WatchNode* NodesFrom(WatchNodes& table, long first) {
  const long held = static_cast<long>(table.nodes.size());
  if (first < table.first || first > table.first + held) {
    table.nodes.clear();
  } else {
    table.nodes.erase(table.nodes.begin(), table.nodes.begin() + (first - table.first));
  }
  table.first = first;
  while (table.nodes.size() < InterpolationNodes) {
    table.nodes.push_back(NodeAt(first + static_cast<long>(table.nodes.size())));
  }
  return table.nodes.data();
}

// The values of the moment, the interpolation's, and those of the Sun moved by the bounds.
struct Corners {
  SunSeen seen, low, high;
  double distance, lowDistance, highDistance;
};

bool Ordered(double low, double high) { return low <= high; }

// Whether every value of low lies at or below high's: no interval crosses 0 or 360 degrees, and
// the apparent altitude is there for the whole interval or for none of it.
bool Bounded(const SunAtMoment& low, const SunAtMoment& high) {
  if (low.apparentAltitude.has_value() != high.apparentAltitude.has_value()) return false;
  if (low.apparentAltitude && !Ordered(*low.apparentAltitude, *high.apparentAltitude)) return false;
  return Ordered(low.bearing, high.bearing) && Ordered(low.trueAltitude, high.trueAltitude) &&
         Ordered(low.declination, high.declination) &&
         Ordered(low.greenwichHourAngle, high.greenwichHourAngle) &&
         Ordered(low.localHourAngle, high.localHourAngle) &&
         Ordered(low.equationOfTime, high.equationOfTime) &&
         Ordered(low.semiDiameter, high.semiDiameter);
}

}  // namespace

SunMomentEstimate EstimateSunAtMoment(WatchNodes& table, const SunMomentRequest& r) {
  if (const auto refusal = MomentRefusal(r)) return {.bounds = std::nullopt, .error = refusal};
  const MomentInstant instant = InstantOf(r);
  const double atNodes = instant.ttMjd * NodesPerDay;
  const long index = static_cast<long>(std::floor(atNodes));
  const WatchNode* nodes = NodesFrom(table, index - NodesBefore);
  // In node intervals from the first node: NodesBefore up to NodesBefore + 1.
  const double x = atNodes - static_cast<double>(index - NodesBefore);

  // Lagrange's weights, applied to the differences from the first node: small numbers, and the
  // right ascension unwound across 0.
  double rightAscension = 0, declination = 0, distance = 0, heliocentric = 0;
  for (int i = 0; i < InterpolationNodes; ++i) {
    double w = 1;
    for (int j = 0; j < InterpolationNodes; ++j) {
      if (j != i) w *= (x - j) / (i - j);
    }
    const WatchNode& n = nodes[i];
    rightAscension += w * eraAnpm(n.rightAscensionFromOrigin - nodes[0].rightAscensionFromOrigin);
    declination += w * (n.declination - nodes[0].declination);
    distance += w * (n.distance - nodes[0].distance);
    heliocentric += w * (n.heliocentricDistance - nodes[0].heliocentricDistance);
  }
  rightAscension += nodes[0].rightAscensionFromOrigin;
  declination += nodes[0].declination;
  distance += nodes[0].distance;
  heliocentric += nodes[0].heliocentricDistance;

  const double latitude = r.latitude / ERFA_DR2D, longitude = r.longitude / ERFA_DR2D;
  const double hourAngle = eraAnpm(eraEra00(ERFA_DJM0, instant.utMjd) + longitude - rightAscension);
  double azimuth, geocentricAltitude;
  eraHd2ae(hourAngle, declination, latitude, &azimuth, &geocentricAltitude);
  const double altitude =
      geocentricAltitude - SolarParallax(distance) * std::cos(geocentricAltitude);
  const double years = (ERFA_DJM0 - ERFA_DJ00 + instant.ttMjd) / ERFA_DJY;
  const SunSeen seen{.altitude = altitude,
                     .azimuth = azimuth,
                     .declination = declination,
                     .hourAngle = hourAngle,
                     .outsideEphemeris = std::fabs(years) > FittedYears};

  // The Sun moves on the sky by at most the sum of the two differences, its altitude (with the
  // parallax) by a little more, and its azimuth by that over the cosine of the altitude.
  const double onSky = 2 * MostDifference;
  const double altitudeBound = 1.5 * onSky;
  const double nearestZenith = std::cos(std::fabs(altitude) + altitudeBound);
  const double azimuthBound = onSky / (nearestZenith - onSky);
  if (!(nearestZenith > onSky && azimuthBound < WidestAzimuthBound)) {
    return {.bounds = std::nullopt, .error = std::nullopt};
  }
  const auto moved = [&](double sign) {
    SunSeen corner = seen;
    corner.altitude += sign * altitudeBound;
    corner.azimuth += sign * azimuthBound;
    corner.declination += sign * MostDifference;
    corner.hourAngle += sign * MostDifference;
    return corner;
  };
  SunMomentBounds bounds{
      .sun = SunAtMomentOf(r, instant, seen, heliocentric),
      .low = SunAtMomentOf(r, instant, moved(-1), heliocentric * (1 + MostDifference)),
      .high = SunAtMomentOf(r, instant, moved(+1), heliocentric * (1 - MostDifference))};
  if (!Bounded(bounds.low, bounds.high)) return {.bounds = std::nullopt, .error = std::nullopt};
  return {.bounds = bounds, .error = std::nullopt};
}

}  // namespace ortivo::precise
