// One computed day of a command for one place: what every format of `ortivo day` writes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/calendar.h"
#include "engine/clock_shift.h"
#include "engine/events.h"
#include "engine/julian.h"
#include "engine/observer.h"
#include "precise/precise_day.h"

namespace ortivo {

struct DayRecord {
  const std::string* placeName = nullptr;  // the place's name of --places; none without
  CalendarDate date;
  ObserverInput input;  // as the validation gave it
  DayNumbers numbers;
  DayEvents events;           // with the clock times on the shown clock
  double shownOffset = 0;     // hours of the shown clock ahead of UTC
  bool clockMoved = false;    // the clock of --tz or --utc: the lines name another day of a time
  std::string_view timeZone;  // the IANA name of --tz, or empty
  std::optional<precise::PreciseDay> precise;  // with --precise: the second opinion, same clock
  InstantClockAt instantClock;  // with --tz: the clock in force at each instant (events are on it)
};

}  // namespace ortivo
