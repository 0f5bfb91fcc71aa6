// The place's clock for a command that reads moments of it: the place on a date as the window's
// validation reads it, and the UTC instant of a clock reading under the zone of the fields, of
// tzdata or UTC.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "cli/options/command_options.h"
#include "cli/places/command_places.h"
#include "engine/observer.h"

namespace ortivo {

// The place on a date, or the answer that refuses it.
struct DatedPlace {
  std::optional<ObserverInput> input;
  CalendarDate date;      // as the validation took it
  double noonOffset = 0;  // hours of the place's clock ahead of UT at the date's noon
  CommandOutput refusal;
};
DatedPlace ReadPlaceOnDate(const CommandPlace& place, const std::string& dateText, Command command);

// The place's clock: its offset at a UTC instant, and the UTC instant of a clock reading (seconds
// from 1970 as if the clock were UTC), none where the clock skips that reading.
struct ClockOfPlace {
  const CommandPlace& place;
  double fixedOffset;  // hours: the fields' zone and summer time, without --tz and --utc

  std::int64_t offsetAt(std::int64_t utc) const;
  // Of two readings that fall back, the first (the earlier instant); none where the clock skips
  // the reading.
  ReadingInstant utcOf(std::int64_t local) const;
};

// The message of a reading the clock skips.
inline constexpr char SkippedTimeText[] =
    "Такого времени нет: в эту ночь часы переводят вперед, через него!\n";

// Days from 1970 of a date.
std::int64_t DaysOfDate(const CalendarDate& date);

}  // namespace ortivo
