#include "engine/calendar.h"

#include "engine/arithmetic.h"

namespace ortivo {

namespace {

// The leap rule of the day numbers: every fourth year, with no exception for centuries.
constexpr double LeapCycle = 4;  // years

// Day of the year, step 1 of the sunrise/sunset algorithm of the Almanac for Computers (Nautical
// Almanac Office, U.S. Naval Observatory, 1990): N = N1 - K N2 + day - 30, where
// - N1 = trunc(275 month / 9) counts the days before the month at 30.56 a month (30 for January),
// - N2 = trunc((month + 9) / 12) is 1 from March on,
// - K, the Almanac's N3, is the days February falls short of 30: 1 in leap years, else 2.
constexpr double MonthSpanNumerator = 275;
constexpr double MonthSpanDenominator = 9;
constexpr double MarchShift = 9;    // months: March + 9 = 12
constexpr double JanuarySpan = 30;  // N1 of January, so that 1 January is day 1
constexpr int LeapFebruaryShortfall = 1;
constexpr int CommonFebruaryShortfall = 2;

// Julian date, Meeus (Astronomical Algorithms, ch. 7) for the Gregorian calendar:
// JD = INT(365.25 (Y + 4716)) + INT(30.6001 (M + 1)) + D + B - 1524.5, with January and February
// counted as months 13 and 14 of the year before and the century correction B = 2 - A + INT(A / 4),
// A = INT(Y / 100). Since 4716 is a multiple of 4, 365.25 x 4716 = 1722519 leaves the first INT,
// and 1722519 - 1524.5 + 2 is the base below; floor is INT for every year from -4716 on.
constexpr double JulianDayBase = 1720996.5;
constexpr double YearsPerCentury = 100;

}  // namespace

DayNumbers DayNumbersOfJulianNoon(bool isLeap, std::int16_t dayOfYear, double julianNoon) {
  DayNumbers numbers;
  numbers.isLeap = isLeap;
  numbers.dayOfYear = dayOfYear;
  numbers.julianNoon = julianNoon;
  numbers.daysFromEpoch = julianNoon - HalfDay - J2000;
  numbers.centuriesFromEpoch = numbers.daysFromEpoch / DaysPerJulianCentury;
  return numbers;
}

std::optional<DayNumbers> ComputeDayNumbers(std::int16_t day, std::int16_t month, double year) {
  const double q = year / LeapCycle;
  const bool isLeap = q - Trunc(q) == 0;
  const int k = isLeap ? LeapFebruaryShortfall : CommonFebruaryShortfall;

  // The product 275 x month and the day of the year are 16-bit integers.
  const std::optional<std::int16_t> monthSpan = ToInt16(MonthSpanNumerator * month);
  if (!monthSpan) return std::nullopt;
  const double n1 = Trunc(*monthSpan / MonthSpanDenominator);
  const double n2 = Trunc((month + MarchShift) / MonthsPerYear);
  const std::optional<std::int16_t> count = ToInt16(n1 - k * n2 + day - JanuarySpan);
  if (!count) return std::nullopt;
  std::int16_t dayOfYear = *count;
  // Only a day or month beyond its range reaches past the year's end: folded back once.
  const int yearLength = isLeap ? DaysInLeapYear : DaysInCommonYear;
  if (dayOfYear > yearLength) dayOfYear = static_cast<std::int16_t>(dayOfYear - yearLength);

  return DayNumbersOfJulianNoon(isLeap, dayOfYear, JulianNoonOfDate(day, month, year));
}

std::int64_t DaysFromCivil(std::int64_t year, int month, int day) {
  return static_cast<std::int64_t>(JulianNoonOfDate(day, month, static_cast<double>(year)) -
                                   UnixEpochJulianNoon);
}

double JulianNoonOfDate(double day, double month, double year) {
  double m = month;
  double y = year;
  if (month <= LastMonthOfYearBefore) {
    m = month + MonthsPerYear;
    y = year - 1;
  }
  const double a = Floor(y / YearsPerCentury);
  const double b = Floor(a / LeapCenturyCycle);
  const double c = Floor(MonthDayFactor * (m + 1));
  const double julianMidnight = Floor(DaysPerJulianYear * y) + JulianDayBase - a + b + c + day;
  return julianMidnight + HalfDay;
}

}  // namespace ortivo
