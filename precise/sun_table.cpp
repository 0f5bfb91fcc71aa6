#include "precise/sun_table.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

namespace ortivo::precise {

namespace {

// A node every other day, and six around the instant: the three before it and the three after.
inline constexpr long NodeSpacing = 2;  // days
inline constexpr int NodesBefore = 2;
inline constexpr int InterpolationNodes = 6;
// The part of the IAU 2000A nutation beyond 2000B, every 16 days.
inline constexpr long NutationSpacing = 16;  // days
// eraEpv00 fits the Earth's series within a century of J2000 and says so outside.
inline constexpr double FittedYears = 100;

// The mean Sun's right ascension (its mean longitude, J2000), only to pick the turn of each node's
// right ascension: the apparent one stays within a few degrees of it.
double MeanSunTurns(double ttMjd) {
  constexpr double AtJ2000 = 280.46 / ERFA_DR2D;    // radians
  constexpr double PerDay = 0.9856474 / ERFA_DR2D;  // radians a day
  return AtJ2000 + PerDay * (ttMjd - ERFA_DJM00);
}

// The entries `first` to `last` of a table that holds them from `tableFirst` on, each made by
// `make` from its index where the table lacks it.
template <class Entry, class Make>
const Entry* EntriesFrom(std::vector<Entry>& entries, long& tableFirst, long first, long last,
                         const Make& make) {
  if (entries.empty()) tableFirst = first;
  if (first < tableFirst) {
    std::vector<Entry> before;
    for (long index = first; index < tableFirst; ++index) before.push_back(make(index));
    entries.insert(entries.begin(), before.begin(), before.end());
    tableFirst = first;
  }
  while (tableFirst + static_cast<long>(entries.size()) <= last) {
    entries.push_back(make(tableFirst + static_cast<long>(entries.size())));
  }
  return &entries[static_cast<std::size_t>(first - tableFirst)];
}

// The part of the IAU 2000A nutation beyond 2000B at a node's day, by linear interpolation
// between its values every NutationSpacing days.
Nutation NutationBeyond2000BAt(SunTable& table, long day) {
  const long index =
      day >= 0 ? day / NutationSpacing : -((-day + NutationSpacing - 1) / NutationSpacing);
  const Nutation* at = EntriesFrom(
      table.beyond2000B, table.firstBeyond2000B, index, index + 1,
      [](long i) { return NutationBeyond2000B(static_cast<double>(i * NutationSpacing)); });
  const double f = static_cast<double>(day - index * NutationSpacing) / NutationSpacing;
  return {.longitude = at[0].longitude + f * (at[1].longitude - at[0].longitude),
          .obliquity = at[0].obliquity + f * (at[1].obliquity - at[0].obliquity)};
}

SunNode NodeAt(SunTable& table, long index) {
  const long day = index * NodeSpacing;
  const double ttMjd = static_cast<double>(day);
  const ApparentSun sun = ApparentSunWith(ttMjd, NutationBeyond2000BAt(table, day));
  const double mean = MeanSunTurns(ttMjd);
  return {
      .rightAscensionFromOrigin = mean + eraAnpm(sun.rightAscension + sun.equationOfOrigins - mean),
      .declination = sun.declination,
      .distance = sun.distance};
}

// The nodes from `first` to `first + count - 1`, made where the table lacks them.
const SunNode* NodesFrom(SunTable& table, long first, int count) {
  return EntriesFrom(table.nodes, table.first, first, first + count - 1,
                     [&](long index) { return NodeAt(table, index); });
}

}  // namespace

SunSeen SunSeenInterpolated(SunTable& table, const GroundPlace& place, const Instant& instant) {
  const double ttMjd = instant.utMjd + instant.deltaTSeconds / ERFA_DAYSEC;
  const long index = static_cast<long>(std::floor(ttMjd / NodeSpacing));
  const SunNode* nodes = NodesFrom(table, index - NodesBefore, InterpolationNodes);
  // In node intervals from the first node: NodesBefore up to NodesBefore + 1.
  const double x = (ttMjd - static_cast<double>((index - NodesBefore) * NodeSpacing)) / NodeSpacing;

  // Lagrange's weights at the nodes 0 to 5.
  double weights[InterpolationNodes];
  for (int i = 0; i < InterpolationNodes; ++i) {
    double w = 1;
    for (int j = 0; j < InterpolationNodes; ++j) {
      if (j != i) w *= (x - j) / (i - j);
    }
    weights[i] = w;
  }
  double rightAscension = 0, declination = 0, distance = 0;
  for (int i = 0; i < InterpolationNodes; ++i) {
    rightAscension += weights[i] * nodes[i].rightAscensionFromOrigin;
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
