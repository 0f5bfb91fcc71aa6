#include "report/day_clock.h"

#include <cmath>
#include <utility>

#include "engine/arithmetic.h"
#include "engine/calendar.h"
#include "engine/julian.h"
#include "engine/units.h"
#include "input/field_zone.h"

namespace ortivo {

namespace {

constexpr int HalfDayMinutes = MinutesPerDay / 2;

// Whole days of a shift beyond half a day either way.
int DaysBeyondHalfDay(int minutes) {
  int days = 0;
  while (minutes - days * MinutesPerDay > HalfDayMinutes) ++days;
  while (minutes - days * MinutesPerDay < -HalfDayMinutes) --days;
  return days;
}

}  // namespace

ClockPolicy WindowSummerTime(std::string summerTimeText) {
  return {SummerTimeRule::Window, std::move(summerTimeText), {}, false};
}

ClockPolicy FixedSummerTime(std::string summerTimeText) {
  return {SummerTimeRule::Fixed, std::move(summerTimeText), {}, false};
}

ClockPolicy TzdataSummerTime(ZoneRulesAt zone) {
  return {SummerTimeRule::Tzdata, {}, std::move(zone), false};
}

DayClock ClockOfDate(const ClockPolicy& policy, double julianNoon, double longitude, int zone,
                     bool summer) {
  DayClock clock{zone, summer, 0, zone + (summer ? 1.0 : 0.0)};
  if (policy.rule == SummerTimeRule::Tzdata) {
    // The offset of the date's local noon: the clock of the day the events are shown on.
    const std::int64_t noon =
        static_cast<std::int64_t>(julianNoon - UnixEpochJulianNoon) * SecondsPerDay +
        SecondsPerDay / 2;
    const UtcOffset offset = policy.zone(noon - policy.zone(noon).seconds);
    const int minutes =
        static_cast<int>(std::lround(offset.seconds / static_cast<double>(SecondsPerMinute)));
    const FieldZone fields = FieldZoneOf(minutes, offset.summer, longitude);
    const int days = DaysBeyondHalfDay(fields.restMinutes);
    clock = {fields.zone, fields.summer, fields.restMinutes - days * MinutesPerDay,
             minutes / static_cast<double>(MinutesPerHour), -days};
  }
  if (policy.utc) {
    clock.restMinutes =
        -(clock.zone + (clock.summer ? 1 : 0)) * MinutesPerHour + clock.fieldDays * MinutesPerDay;
    clock.shownOffset = 0;
  }
  return clock;
}

ReadingInstants InstantsOfReading(const ZoneRulesAt& zone, std::int64_t local) {
  ReadingInstants instants;
  // Each offset in force within a day of the reading gives an instant, if that instant keeps it.
  for (const std::int64_t near : {local - SecondsPerDay, local, local + SecondsPerDay}) {
    const std::int32_t offset = zone(near).seconds;
    const std::int64_t utc = local - offset;
    if (zone(utc).seconds != offset || instants.first == utc || instants.second == utc) continue;
    if (!instants.first) {
      instants.first = utc;
    } else if (utc < *instants.first) {
      instants.second = instants.first;
      instants.first = utc;
    } else {
      instants.second = utc;
    }
  }
  return instants;
}

InstantClockAt InstantClocksOfDate(const ClockPolicy& policy, double julianNoon,
                                   double shownOffset) {
  if (policy.rule != SummerTimeRule::Tzdata || policy.utc) return {};
  const std::int64_t dayOffset = std::lround(shownOffset * SecondsPerHour);
  const std::int64_t midnight =
      static_cast<std::int64_t>(julianNoon - UnixEpochJulianNoon) * SecondsPerDay;
  return [zone = policy.zone, dayOffset, midnight](double dayClockMinutes) {
    const std::int64_t utc =
        midnight + std::llround(dayClockMinutes * SecondsPerMinute) - dayOffset;
    const UtcOffset in = zone(utc);
    InstantClock clock;
    clock.change = static_cast<int>((in.seconds - dayOffset) / SecondsPerMinute);
    if (InstantsOfReading(zone, utc + in.seconds).second) {
      clock.reading = in.summer ? ClockReading::Summer : ClockReading::Standard;
    }
    return clock;
  };
}

std::optional<DayNumbers> FieldDayNumbers(const DayNumbers& date, int fieldDays) {
  if (fieldDays == 0) return date;
  const CalendarDate day = JulianDateToCalendar(date.julianNoon + fieldDays);
  const std::optional<std::int16_t> dayOfMonth = ToInt16(day.day);
  const std::optional<std::int16_t> month = ToInt16(day.month);
  if (!dayOfMonth || !month) return std::nullopt;
  return ComputeDayNumbers(*dayOfMonth, *month, day.year);
}

}  // namespace ortivo
