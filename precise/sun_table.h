// The Sun's apparent place interpolated between daily nodes: the full chain of sun_position.h
// (the Earth's ephemeris, light time, aberration, precession-nutation) once a day at 0 h TT, and
// between the nodes Lagrange's four-point (cubic) interpolation, which stays within a few
// micro-arc-seconds of the full chain. The Earth's rotation is not interpolated: the hour angle
// comes from the Earth rotation angle of the instant less the right ascension counted from the
// celestial intermediate origin (the apparent right ascension plus the equation of the origins).
#pragma once

#include <vector>

#include "precise/sun_position.h"

namespace ortivo::precise {

// The Sun's apparent place at one node, radians and au.
struct SunNode {
  double rightAscensionFromOrigin = 0;  // from the celestial intermediate origin, 0..2 pi
  double declination = 0;
  double distance = 0;
};

// The nodes computed so far, one a day from `firstDay` (a whole TT MJD) on; filled as instants
// ask for them, so one table serves every day of a run.
struct SunTable {
  long firstDay = 0;
  std::vector<SunNode> nodes;
};

// The Sun seen from a place at an instant, as SunSeenFrom gives it, from the table's nodes
// (computed where missing).
SunSeen SunSeenInterpolated(SunTable& table, const GroundPlace& place, const Instant& instant);

}  // namespace ortivo::precise
