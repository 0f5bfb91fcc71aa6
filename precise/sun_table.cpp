#include "precise/sun_table.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

namespace ortivo::precise {

namespace {

// Four nodes around the instant: the one before it, its own day's and the two after.
inline constexpr int NodesBefore = 1;
inline constexpr int InterpolationNodes = 4;
// eraEpv00 fits the Earth's series within a century of J2000 and says so outside.
inline constexpr double FittedYears = 100;

SunNode NodeAt(long day) {
  const ApparentSun sun = ApparentSunAt(static_cast<double>(day));
  return {.rightAscensionFromOrigin = eraAnp(sun.rightAscension + sun.equationOfOrigins),
          .declination = sun.declination,
          .distance = sun.distance};
}

// The nodes from `first` to `first + count - 1`, made where the table lacks them.
const SunNode* NodesFrom(SunTable& table, long first, int count) {
  if (table.nodes.empty()) table.firstDay = first;
  if (first < table.firstDay) {
    std::vector<SunNode> before;
    for (long day = first; day < table.firstDay; ++day) before.push_back(NodeAt(day));
    table.nodes.insert(table.nodes.begin(), before.begin(), before.end());
    table.firstDay = first;
  }
  const long last = first + count - 1;
  while (table.firstDay + static_cast<long>(table.nodes.size()) <= last) {
    table.nodes.push_back(NodeAt(table.firstDay + static_cast<long>(table.nodes.size())));
  }
  return &table.nodes[static_cast<std::size_t>(first - table.firstDay)];
}

}  // namespace

SunSeen SunSeenInterpolated(SunTable& table, const GroundPlace& place, const Instant& instant) {
  const double ttMjd = instant.utMjd + instant.deltaTSeconds / ERFA_DAYSEC;
  const long day = static_cast<long>(std::floor(ttMjd));
  const SunNode* nodes = NodesFrom(table, day - NodesBefore, InterpolationNodes);
  const double x = ttMjd - static_cast<double>(day - NodesBefore);  // 1 up to 2

  // Lagrange's weights at the nodes 0, 1, 2, 3.
  double weights[InterpolationNodes];
  for (int i = 0; i < InterpolationNodes; ++i) {
    double w = 1;
    for (int j = 0; j < InterpolationNodes; ++j) {
      if (j != i) w *= (x - j) / (i - j);
    }
    weights[i] = w;
  }
  // The right ascension taken continuous across the nodes, from the instant's own day's node.
  const double reference = nodes[NodesBefore].rightAscensionFromOrigin;
  double rightAscension = 0, declination = 0, distance = 0;
  for (int i = 0; i < InterpolationNodes; ++i) {
    rightAscension +=
        weights[i] * (reference + eraAnpm(nodes[i].rightAscensionFromOrigin - reference));
    declination += weights[i] * nodes[i].declination;
    distance += weights[i] * nodes[i].distance;
  }

  const double hourAngle =
      eraAnpm(eraEra00(ERFA_DJM0, instant.utMjd) + place.longitude - rightAscension);
  double azimuth, geocentricAltitude;
  eraHd2ae(hourAngle, declination, place.latitude, &azimuth, &geocentricAltitude);
  const double altitude =
      geocentricAltitude - SolarParallax(distance) * std::cos(geocentricAltitude);
  const double years = (ERFA_DJM0 - ERFA_DJ00 + ttMjd) / ERFA_DJY;
  return {.altitude = altitude,
          .azimuth = azimuth,
          .declination = declination,
          .hourAngle = hourAngle,
          .outsideEphemeris = std::fabs(years) > FittedYears};
}

}  // namespace ortivo::precise
