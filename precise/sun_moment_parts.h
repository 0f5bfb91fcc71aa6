// The steps of the Sun at a moment that the full chain (sun_moment.cpp) and the watch's
// interpolated one (sun_watch.cpp) share, so that both give a moment's values the same way.
#pragma once

#include <optional>

#include "precise/sun_moment.h"
#include "precise/sun_position.h"

namespace ortivo::precise {

// The request's instant: UT and TT as Modified Julian Dates, and Delta T of the clock's month.
struct MomentInstant {
  double utMjd = 0;
  double ttMjd = 0;
  double deltaT = 0;  // seconds
};

// The first refusal of a request, or none.
std::optional<PreciseError> MomentRefusal(const SunMomentRequest& request);

MomentInstant InstantOf(const SunMomentRequest& request);

// The Sun's geometric distance from the Earth in astronomical units at TT.
double SunDistance(double ttMjd);

// The values of a moment from the Sun seen at its instant and the Sun's distance (au).
SunAtMoment SunAtMomentOf(const SunMomentRequest& request, const MomentInstant& instant,
                          const SunSeen& seen, double sunDistance);

}  // namespace ortivo::precise
