#include "report/year_days.h"

#include <utility>

#include "engine/arithmetic.h"
#include "engine/day_kind.h"
#include "input/field_rules.h"

namespace ortivo {

namespace {

// Summer time starts and ends on the last Sunday of March and of October: a Sunday after the 25th.
constexpr double LastWeekStartsAfter = 25;
constexpr int Sunday = 0;
constexpr double SummerTimeStartMonth = 3;
constexpr double SummerTimeEndMonth = 10;

double ClockOffsetOf(const ObserverInput& input, std::string_view summerTimeText) {
  return input.zone + Val(summerTimeText);
}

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
  if (day.date.day <= LastWeekStartsAfter || day.weekday != Sunday) return std::nullopt;
  if (day.date.month == SummerTimeStartMonth) return SummerTimeOn;
  if (day.date.month == SummerTimeEndMonth) return SummerTimeOff;
  return std::nullopt;
}

DayEvents ComputeYearDay(const ObserverInput& input, bool isLeap, const YearDayDate& day,
                         std::string_view summerTimeText) {
  ObserverInput dayInput = input;
  dayInput.clockOffset = ClockOffsetOf(input, summerTimeText);
  return ComputeDay(dayInput, DayNumbersOfJulianNoon(isLeap, day.dayOfYear, day.julianNoon),
                    ReportDayRules);
}

std::vector<YearDay> ComputeYearDays(const ObserverInput& input, const DayNumbers& start,
                                     std::string summerTimeText) {
  std::vector<YearDay> days;
  for (const YearDayDate& date : YearDayDates(start)) {
    if (const auto text = SummerTimeSwitch(date)) summerTimeText = std::string(*text);
    days.push_back({date, ClockOffsetOf(input, summerTimeText),
                    ComputeYearDay(input, start.isLeap, date, summerTimeText)});
  }
  return days;
}

}  // namespace ortivo
