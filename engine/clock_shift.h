// The clock times of a day moved by whole minutes: to the clock of a zone the fields cannot hold,
// or to UTC.
#pragma once

#include "engine/events.h"

namespace ortivo {

DayEvents MovedClock(const DayEvents& events, int minutes);

}  // namespace ortivo
