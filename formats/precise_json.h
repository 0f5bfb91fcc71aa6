// The precise opinion of a day as the JSON object "precise": the keys of the day's own object for
// its events, each time as its day offset, hour, minute, second and ISO 8601 date-time on the
// shown clock (null where the precise day has none), each twilight saying whether it lasts all
// night, and the height of eye used.
#pragma once

#include "engine/clock_shift.h"
#include "formats/json_text.h"
#include "precise/precise_day.h"

namespace ortivo {

// `julianNoon` is the date's and `shownOffset` the hours of the shown clock ahead of UT.
// Each time is on the clock in force at its instant (instantClock; empty: the shown clock).
JsonObject PreciseJson(const precise::PreciseDay& day, double julianNoon, double shownOffset,
                       const InstantClockAt& instantClock = {});

}  // namespace ortivo
