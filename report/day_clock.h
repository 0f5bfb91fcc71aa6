// The clock of each computed day: the zone and summer time the fields hold on that day, by a
// summer-time policy, and the minutes by which the times computed there move to the clock shown.
//
// The policies: the window's rule (summer time on from the last Sunday of March, off from the last
// Sunday of October, each switch written into the summer-time field), a zone's rules from tzdata,
// or the fields' own zone and summer time on every day; any of them shown on its own clock or in
// UTC.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/calendar.h"
#include "engine/clock_shift.h"

namespace ortivo {

// An offset from UTC at an instant, as a zone's rules give it.
struct UtcOffset {
  std::int32_t seconds = 0;  // east of Greenwich positive
  bool summer = false;       // the rules count it as summer time
};
using ZoneRulesAt = std::function<UtcOffset(std::int64_t utcSeconds)>;

enum class SummerTimeRule {
  Window,  // the window's: switched on the last Sundays of March and October
  Tzdata,  // each day's zone and summer time from a zone's rules
  Fixed,   // the fields' zone and summer time on every day
};

struct ClockPolicy {
  SummerTimeRule rule = SummerTimeRule::Window;
  std::string summerTimeText;  // Window and Fixed: the summer-time field's text at the start
  ZoneRulesAt zone;            // Tzdata
  bool utc = false;            // the times shown in UTC
};

ClockPolicy WindowSummerTime(std::string summerTimeText);
ClockPolicy FixedSummerTime(std::string summerTimeText);
ClockPolicy TzdataSummerTime(ZoneRulesAt zone);

// One day's clock. Where the clock lies more than half a day from the zone the fields hold
// (Kiritimati's +14 at the zone -10 its longitude allows), the date's events are those the fields
// compute fieldDays away, moved by what is left: the asked date stays the date of the answer.
struct DayClock {
  int zone = 0;            // the fields' zone of the day
  bool summer = false;     // the fields' summer time of the day
  int restMinutes = 0;     // added to every clock time computed at zone + summer
  double shownOffset = 0;  // hours of the shown clock ahead of UTC
  int fieldDays = 0;       // the fields' events are those of this many days from the date
};

// The clock of the date whose Greenwich noon is julianNoon. zone and summer: the fields' (under the
// window's rule, the summer time as switched so far); longitude: signed degrees, which bound the
// zone a zone's rules may give the fields.
DayClock ClockOfDate(const ClockPolicy& policy, double julianNoon, double longitude, int zone,
                     bool summer);

// The instants at which a zone's clock shows a reading (seconds from 1970 as if the clock were
// UTC): none where the clock skips it (spring's change), two where it shows it twice (autumn's),
// the earlier first.
struct ReadingInstants {
  std::optional<std::int64_t> first;
  std::optional<std::int64_t> second;
};
ReadingInstants InstantsOfReading(const ZoneRulesAt& zone, std::int64_t local);

// Under a zone's rules shown on its own clock, the clock in force at each instant of the date
// whose Greenwich noon is julianNoon, against the day's clock (shownOffset hours ahead of UTC):
// every instant is shown on its own offset, and a time of the hour the clocks repeat says which
// reading it is. Empty for every other policy, whose clock is the day's at every instant.
InstantClockAt InstantClocksOfDate(const ClockPolicy& policy, double julianNoon,
                                   double shownOffset);

// The day numbers of the day the fields compute a date's events on: the date's own, or fieldDays
// from it; none where that day has none.
std::optional<DayNumbers> FieldDayNumbers(const DayNumbers& date, int fieldDays);

}  // namespace ortivo
