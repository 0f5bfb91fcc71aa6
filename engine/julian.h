// Julian date back to a calendar date, and the weekday of a Julian date.
#pragma once

namespace ortivo {

struct CalendarDate {
  double day = 0;    // 1..31
  double month = 0;  // 1..12
  double year = 0;
};

// Meeus, Astronomical Algorithms, the chapter on the Julian day, with the Gregorian step for every
// day number, so that it is the exact inverse of the Julian date of noon for every year.
CalendarDate JulianDateToCalendar(double julianDate);

// The Julian date of 1970-01-01 at Greenwich noon: day 0 of the Unix clock.
inline constexpr double JulianDateOfUnixEpochNoon = 2440588;

// 0 = Sunday, 1 = Monday, ... 6 = Saturday.
int WeekdayOfJulianDate(double julianDate);

}  // namespace ortivo
