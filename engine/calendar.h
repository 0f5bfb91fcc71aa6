// Calendar and Julian date of a date (proleptic Gregorian calendar, no switch before 1582).
#pragma once

#include <cstdint>
#include <optional>

namespace ortivo {

struct DayNumbers {
  bool isLeap = false;            // the year is divisible by 4 (no century exception)
  std::int16_t dayOfYear = 0;     // 1 = 1 January
  double julianNoon = 0;          // Julian date of 12 h Greenwich time of the date, whole
  double daysFromEpoch = 0;       // days from 2000 January 1.5 to 0 h Greenwich time of the date
  double centuriesFromEpoch = 0;  // daysFromEpoch in Julian centuries
};

// The days of a year by the calendar's leap rule.
inline constexpr std::int16_t DaysInCommonYear = 365;
inline constexpr std::int16_t DaysInLeapYear = 366;

// Julian date of 2000 January 1.5, the epoch of the solar series.
inline constexpr double J2000 = 2451545;
inline constexpr double DaysPerJulianCentury = 36525;
// A Julian date counts days from Greenwich noon: 0 h of a date lies half a day before its noon.
inline constexpr double HalfDay = 0.5;

// The two factors of the Julian day algorithm of Meeus (Astronomical Algorithms, ch. 7), used both
// ways: the days of a Julian year, and the days per month of a year counted from March (30.6; the
// extra 0.0001 keeps a product such as 30.6 x 5 from falling just below its whole number).
inline constexpr double DaysPerJulianYear = 365.25;
inline constexpr double MonthDayFactor = 30.6001;
// The months of that count: January and February end the year that began the March before.
inline constexpr double MonthsPerYear = 12;
inline constexpr double LastMonthOfYearBefore = 2;  // February
// The Gregorian century rule: one century year in four is a leap year.
inline constexpr double LeapCenturyCycle = 4;  // centuries

// The leap flag, the day of the year and the Julian date of Greenwich noon. None when a 16-bit step
// of the day of the year does not fit, the product 275 x month or the day of the year itself: only
// a day or month far beyond its range gets there.
std::optional<DayNumbers> ComputeDayNumbers(std::int16_t day, std::int16_t month, double year);

// The Julian date of Greenwich noon of a date of the proleptic Gregorian calendar, whole, for any
// whole day, month and year (the day numbers' Julian date, without their 16-bit limits).
double JulianNoonOfDate(double day, double month, double year);

// Julian date of 1970 January 1 at Greenwich noon: the first day of Unix time, whose seconds begin
// half a day before.
inline constexpr double UnixEpochJulianNoon = 2440588;

// Days from 1970-01-01 of a date of the proleptic Gregorian calendar (the Julian date of its noon
// less the Unix epoch's): 0 for 1 January 1970, negative before.
std::int64_t DaysFromCivil(std::int64_t year, int month, int day);

// The same record for another Julian date of noon, keeping the leap flag and day of the year given:
// the year report steps the Julian date by one day at a time.
DayNumbers DayNumbersOfJulianNoon(bool isLeap, std::int16_t dayOfYear, double julianNoon);

}  // namespace ortivo
