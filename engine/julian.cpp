#include "engine/julian.h"

#include <cmath>

#include "engine/arithmetic.h"
#include "engine/calendar.h"

namespace ortivo {

namespace {

// The calendar date of a Julian day number Z, Meeus (Astronomical Algorithms, ch. 7):
// alpha = INT((Z - 1867216.25) / 36524.25), A = Z + 1 + alpha - INT(alpha / 4), B = A + 1524,
// C = INT((B - 122.1) / 365.25), D = INT(365.25 C), E = INT((B - D) / 30.6001); the day is
// B - D - INT(30.6001 E), the month E - 1 (E - 13 from E = 14 on) and the year C - 4716 (C - 4715
// for January and February). The years of C begin on 1 March and E counts their months from 4.

// Julian date 1867216.5 is 0 h of 1 March 400, where a 400-year cycle of the Gregorian calendar
// begins; 36524.25 days is its mean century (146097 days / 4).
constexpr double GregorianCycleBase = 1867216.25;
constexpr double DaysPerGregorianCentury = 36524.25;
constexpr double MarchCountOffset = 1524;         // B = A + 1524
constexpr double MarchYearBias = 122.1;           // C = INT((B - 122.1) / 365.25)
constexpr double FirstMonthCountOfNextYear = 14;  // E of January
constexpr double MonthCountOffset = 1;            // month = E - 1, less 12 from January on
constexpr double FirstYearOfCount = -4716;        // year = C - 4716, plus 1 from January on
constexpr double DaysPerWeek = 7;
constexpr double WeekdayOfDayNumberZero = 1;  // Julian day number 0 fell on a Monday

// INT of Meeus: the greatest whole number not above x.
double Int(double x) { return Floor(x); }

double DayNumber(double julianDate) { return Int(julianDate + HalfDay); }

}  // namespace

CalendarDate JulianDateToCalendar(double julianDate) {
  const double z = DayNumber(julianDate);
  // The Gregorian step for every day number (Meeus applies it only from day 2299161, 15 October
  // 1582), so the conversion stays the inverse of the proleptic Gregorian Julian date of every
  // year.
  const double alpha = Int((z - GregorianCycleBase) / DaysPerGregorianCentury);
  const double a = z + 1 + alpha - Int(alpha / LeapCenturyCycle);
  const double b = a + MarchCountOffset;
  const double c = Int((b - MarchYearBias) / DaysPerJulianYear);
  const double d = Int(DaysPerJulianYear * c);
  const double e = Int((b - d) / MonthDayFactor);
  CalendarDate date;
  date.day = b - d - Int(MonthDayFactor * e);
  date.month =
      e < FirstMonthCountOfNextYear ? e - MonthCountOffset : e - MonthCountOffset - MonthsPerYear;
  date.year = date.month > LastMonthOfYearBefore ? c + FirstYearOfCount : c + FirstYearOfCount + 1;
  return date;
}

CalendarDate CivilFromDays(std::int64_t days) {
  return JulianDateToCalendar(UnixEpochJulianNoon + static_cast<double>(days));
}

int WeekdayOfJulianDate(double julianDate) {
  return static_cast<int>(std::fmod(DayNumber(julianDate) + WeekdayOfDayNumberZero, DaysPerWeek));
}

}  // namespace ortivo
