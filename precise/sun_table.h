// The Sun's apparent place interpolated between daily nodes: the full chain of sun_position.h
// (the Earth's ephemeris, light time, aberration, precession-nutation, with the part of the IAU
// 2000A nutation beyond 2000B's terms taken every 16 days) every other day at 0 h TT,
// and between the nodes Lagrange's six-point interpolation, which stays within two
// milli-arc-seconds of the full chain (tests/precise/sun_table_test.cpp; the shortest terms of
// the nutation series that matter have periods of a week or two). The Earth's rotation is not
// interpolated: the hour angle comes from the Earth rotation angle of the instant less the right
// ascension counted from the celestial intermediate origin (the apparent right ascension plus the
// equation of the origins).
#pragma once

#include <vector>

#include "precise/sun_position.h"

namespace ortivo::precise {

// The Sun's apparent place at one node, radians and au.
struct SunNode {
  // From the celestial intermediate origin, in the turn of the mean Sun's, so that it runs on
  // continuously from node to node.
  double rightAscensionFromOrigin = 0;
  double declination = 0;
  double distance = 0;
};

// The nodes computed so far, from the node `first` (at TT MJD 2 x first) on; filled as instants
// ask for them, so one table serves every day of a run.
struct SunTable {
  long first = 0;
  std::vector<SunNode> nodes;
  // The part of the IAU 2000A nutation beyond 2000B, from the entry `firstBeyond2000B` (at TT MJD
  // 16 x firstBeyond2000B) on: the nodes take 2000B's 77 terms at their own day and the rest
  // between these entries.
  long firstBeyond2000B = 0;
  std::vector<Nutation> beyond2000B;
};

// The Sun seen from a place at an instant, as SunSeenFrom gives it, from the table's nodes
// (computed where missing).
SunSeen SunSeenInterpolated(SunTable& table, const GroundPlace& place, const Instant& instant);

}  // namespace ortivo::precise
