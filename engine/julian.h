// Julian date back to a calendar date, and the weekday of a Julian date.
#pragma once

#include <cstdint>

namespace ortivo {

struct CalendarDate {
  double day = 0;    // 1..31
  double month = 0;  // 1..12
  double year = 0;
};

// Meeus, Astronomical Algorithms, the chapter on the Julian day, with the Gregorian step for every
// day number, so that it is the exact inverse of the Julian date of noon for every year.
CalendarDate JulianDateToCalendar(double julianDate);

// The date of a day counted from 1970-01-01 (day 0), before it negative.
CalendarDate CivilFromDays(std::int64_t days);

// 0 = Sunday, 1 = Monday, ... 6 = Saturday.
int WeekdayOfJulianDate(double julianDate);

}  // namespace ortivo
