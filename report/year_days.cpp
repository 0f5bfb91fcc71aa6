#include "report/year_days.h"

#include <utility>

#include "engine/arithmetic.h"
#include "engine/clock_shift.h"
#include "engine/day_kind.h"
#include "input/field_rules.h"

namespace ortivo {

namespace {

// Summer time starts and ends on the last Sunday of March and of October: a Sunday from the 25th
// on, since both months have 31 days.
constexpr double LastWeekStarts = 25;
constexpr int Sunday = 0;
constexpr double SummerTimeStartMonth = 3;
constexpr double SummerTimeEndMonth = 10;

}  // namespace

std::vector<YearDayDate> YearDayDates(const DayNumbers& start) {
  const std::int16_t lastDay = start.isLeap ? DaysInLeapYear : DaysInCommonYear;
  std::vector<YearDayDate> dates;
  double julianDate = start.julianNoon - 1;
  for (std::int16_t dayCounter = start.dayOfYear; dayCounter <= lastDay; ++dayCounter) {
    julianDate += 1;
    dates.push_back({dayCounter, julianDate, JulianDateToCalendar(julianDate),
                     WeekdayOfJulianDate(julianDate)});
  }
  return dates;
}

std::optional<std::string_view> SummerTimeSwitch(const YearDayDate& day) {
  if (day.date.day < LastWeekStarts || day.weekday != Sunday) return std::nullopt;
  if (day.date.month == SummerTimeStartMonth) return SummerTimeOn;
  if (day.date.month == SummerTimeEndMonth) return SummerTimeOff;
  return std::nullopt;
}

std::vector<YearDay> ComputeYearDays(const ObserverInput& input, const DayNumbers& start,
                                     const ClockPolicy& policy) {
  // The summer-time field's text, read as the validation reads it (Val, an empty text giving 0).
  bool summer = Val(policy.summerTimeText) != 0;
  std::vector<YearDay> days;
  for (const YearDayDate& date : YearDayDates(start)) {
    YearDay day{date, 0, {}, {}, std::nullopt};
    if (policy.rule == SummerTimeRule::Window) {
      day.summerTimeSwitch = SummerTimeSwitch(date);
      if (day.summerTimeSwitch) summer = Val(*day.summerTimeSwitch) != 0;
    }
    const DayClock clock =
        ClockOfDate(policy, date.julianNoon, input.longitude, input.zone, summer);
    ObserverInput dayInput = input;
    dayInput.zone = static_cast<std::int16_t>(clock.zone);
    dayInput.summerTime = clock.summer ? 1 : 0;
    dayInput.clockOffset = dayInput.zone + dayInput.summerTime;
    // The date's events, computed on the fields' day, on the date's clock.
    const DayNumbers numbers =
        DayNumbersOfJulianNoon(start.isLeap, date.dayOfYear, date.julianNoon);
    const DayEvents events = ComputeDay(
        dayInput, FieldDayNumbers(numbers, clock.fieldDays).value_or(numbers), ReportDayRules);
    day.clockOffset = clock.shownOffset;
    day.instantClock = InstantClocksOfDate(policy, date.julianNoon, clock.shownOffset);
    day.events = OnInstantClocks(MovedClock(events, clock.restMinutes), day.instantClock);
    days.push_back(std::move(day));
  }
  return days;
}

}  // namespace ortivo
