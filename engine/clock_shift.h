// The clock times of a day moved by whole minutes: to the clock of a zone the fields cannot hold,
// or to UTC.
#pragma once

#include <functional>

#include "engine/events.h"

namespace ortivo {

DayEvents MovedClock(const DayEvents& events, int minutes);

// The clock in force at an instant of the day, given as minutes from the date's midnight on the
// day's clock: the minutes it stands ahead of the day's clock, and the reading of its time.
struct InstantClock {
  int change = 0;
  ClockReading reading = ClockReading::Only;
};
using InstantClockAt = std::function<InstantClock(double dayClockMinutes)>;

// Every time of the day moved to the clock in force at its instant (an empty clock: none moves).
DayEvents OnInstantClocks(const DayEvents& events, const InstantClockAt& clockAt);

// Minutes from the date's midnight on the day's clock of a time on its instant's clock.
double DayClockMinutes(const ClockTime& time);

}  // namespace ortivo
