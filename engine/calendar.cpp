#include "engine/calendar.h"

#include "engine/arithmetic.h"

namespace ortivo {

namespace {

// The usual 1720994.5 of the Julian day algorithm plus the constant 2 of the Gregorian century
// correction 2 - A + floor(A / 4).
constexpr double JulianDayBase = 1720996.5;
constexpr double DaysPerJulianYear = 365.25;
constexpr double MonthDayFactor = 30.6001;

}  // namespace

DayNumbers DayNumbersOfJulianNoon(bool isLeap, std::int16_t dayOfYear, double julianNoon) {
  DayNumbers numbers;
  numbers.isLeap = isLeap;
  numbers.dayOfYear = dayOfYear;
  numbers.julianNoon = julianNoon;
  numbers.daysFromEpoch = julianNoon - 0.5 - J2000;
  numbers.centuriesFromEpoch = numbers.daysFromEpoch / DaysPerJulianCentury;
  return numbers;
}

DayNumbers ComputeDayNumbers(std::int16_t day, std::int16_t month, double year) {
  // Leap flag: divisible by 4, with no exception for centuries.
  const double q = year / 4;
  const bool isLeap = q - Trunc(q) == 0;
  const int k = isLeap ? 1 : 2;

  // Day of the year, after the Almanac for Computers.
  const double n1 = Trunc(275.0 * month / 9);
  const double n2 = Trunc((month + 9) / 12.0);
  const double count = n1 - k * n2 + day - 30;
  std::int16_t dayOfYear = ToInt16(count).value_or(0);
  const int yearLength = isLeap ? 366 : 365;
  if (dayOfYear > yearLength) dayOfYear = static_cast<std::int16_t>(dayOfYear - yearLength);

  // Julian date of Greenwich noon, the standard algorithm for the Gregorian calendar.
  double m = month;
  double y = year;
  if (month <= 2) {
    m = month + 12;
    y = year - 1;
  }
  const double a = Floor(y / 100);
  const double b = Floor(a / 4);
  const double c = Floor(MonthDayFactor * (m + 1));
  const double julianNoon = Floor(DaysPerJulianYear * y) + JulianDayBase - a + b + c + day + 0.5;

  return DayNumbersOfJulianNoon(isLeap, dayOfYear, julianNoon);
}

}  // namespace ortivo
