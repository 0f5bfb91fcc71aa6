// The Sun at the close moments of a watch's table: the full chain's apparent place (sun_position.h:
// the Earth's ephemeris, light time, aberration, IAU 2006/2000A precession-nutation) and the Sun's
// distance at nodes an hour apart of TT, and between them Lagrange's six-point interpolation, which
// follows the full chain to rounding (the shortest periods of the nutation and of the Earth's
// series are days long). The Earth's rotation is not interpolated (eraEra00 at each instant). With
// each moment the bounds within which the full chain's values at that instant lie, so that a
// caller can tell whether a printed digit could differ and compute such a moment in full.
#pragma once

#include <optional>
#include <vector>

#include "precise/sun_moment.h"

namespace ortivo::precise {

// Moments closer than this gain from the nodes; farther apart each needs nodes of its own.
inline constexpr double WatchNodeSeconds = 3600;

// The full chain at one node: radians and au.
struct WatchNode {
  double rightAscensionFromOrigin = 0;  // the apparent right ascension plus the equation of origins
  double declination = 0;
  double distance = 0;              // with the light time, for the parallax
  double heliocentricDistance = 0;  // geometric, for the semi-diameter
};

// The six nodes around the last moment asked for (from the node at TT MJD first / 24 on), and
// those after it as later moments ask for them.
struct WatchNodes {
  long first = 0;
  std::vector<WatchNode> nodes;
};

// The interpolated moment, and for each of its values the interval that holds the full chain's:
// low's value up to high's.
struct SunMomentBounds {
  SunAtMoment sun, low, high;
};

// The moment with its bounds; no bounds where they are not known (an interval would cross 0 or 360
// degrees, or the start of the refraction, or the Sun stands within a hair of the zenith), and the
// refusal of a request ComputeSunAtMoment refuses.
struct SunMomentEstimate {
  std::optional<SunMomentBounds> bounds;
  std::optional<PreciseError> error;
};

SunMomentEstimate EstimateSunAtMoment(WatchNodes& nodes, const SunMomentRequest& request);

}  // namespace ortivo::precise
