#include "engine/julian.h"

#include <gtest/gtest.h>

#include "engine/calendar.h"

namespace ortivo {
namespace {

// The documented cases, each checked with python3's proleptic Gregorian calendar.
TEST(JulianDateToCalendar, WorkedCasesAndFractionsOfTheDay) {
  struct Case {
    double jd;
    double day, month, year;
  };
  for (const Case c : {Case{2451545.0, 1, 1, 2000},
                       {2454526.5, 1, 3, 2008},
                       {2454527.0, 1, 3, 2008},
                       {2454466.75, 1, 1, 2008},
                       {2454467.25, 1, 1, 2008},
                       {2454526.25, 29, 2, 2008},
                       {2299161, 15, 10, 1582},
                       {2299150, 4, 10, 1582},
                       {2488129, 1, 3, 2100}}) {
    const CalendarDate d = JulianDateToCalendar(c.jd);
    EXPECT_EQ(d.day, c.day) << c.jd;
    EXPECT_EQ(d.month, c.month) << c.jd;
    EXPECT_EQ(d.year, c.year) << c.jd;
  }
}

TEST(JulianDateToCalendar, IsTheInverseOfTheJulianDateOfNoonForEveryYear) {
  for (int year = 0; year <= 9999; ++year) {
    for (std::int16_t month = 1; month <= 12; ++month) {
      for (std::int16_t day : {1, 15, 28}) {
        const DayNumbers n = ComputeDayNumbers(day, month, year).value();
        const CalendarDate d = JulianDateToCalendar(n.julianNoon);
        ASSERT_EQ(d.day, day) << year << '-' << month;
        ASSERT_EQ(d.month, month) << year << '-' << month;
        ASSERT_EQ(d.year, year) << year << '-' << month;
      }
    }
  }
}

TEST(JulianDateToCalendar, SteppingByOneDayNeverShowsAnImpossibleDate) {
  const int monthLength[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  double jd = ComputeDayNumbers(1, 1, 1999).value().julianNoon;
  CalendarDate previous = JulianDateToCalendar(jd - 1);
  for (int i = 0; i < 3 * 366 + 365 * 2; ++i, jd += 1) {
    const CalendarDate d = JulianDateToCalendar(jd);
    const int year = static_cast<int>(d.year);
    const bool gregorianLeap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const int length =
        d.month == 2 && gregorianLeap ? 29 : monthLength[static_cast<int>(d.month) - 1];
    ASSERT_GE(d.day, 1);
    ASSERT_LE(d.day, length) << d.year << '-' << d.month;
    if (d.day == 1) {
      EXPECT_TRUE(previous.month != d.month);
    } else {
      EXPECT_EQ(previous.day + 1, d.day);
    }
    previous = d;
  }
}

// Day counts from 1970-01-01 both ways: the Unix epoch is day 0, the day before it -1, and 2100
// is no leap year.
TEST(CivilDays, CountFrom1970BothWays) {
  struct Case {
    std::int64_t year;
    int month, day;
    std::int64_t days;
  };
  const Case cases[] = {
      {1970, 1, 1, 0},     {1969, 12, 31, -1},     {2000, 3, 1, 11017}, {2009, 12, 15, 14593},
      {2100, 3, 1, 47541}, {1600, 2, 29, -135081}, {1, 1, 1, -719162},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DaysFromCivil(c.year, c.month, c.day), c.days) << c.year << "-" << c.month;
    const CalendarDate date = CivilFromDays(c.days);
    EXPECT_EQ(date.year, static_cast<double>(c.year)) << c.days;
    EXPECT_EQ(date.month, c.month) << c.days;
    EXPECT_EQ(date.day, c.day) << c.days;
  }
  EXPECT_EQ(DaysFromCivil(2100, 3, 1) - DaysFromCivil(2100, 2, 28), 1);
  EXPECT_EQ(DaysFromCivil(2000, 3, 1) - DaysFromCivil(2000, 2, 28), 2);
}

// Weekdays from the calendar: 1 January 2000 a Saturday, 2 March and 26 October 2008 Sundays,
// 21 December 2026 a Monday.
TEST(WeekdayOfJulianDate, SundayIsZero) {
  EXPECT_EQ(WeekdayOfJulianDate(2451545.0), 6);  // 1 January 2000, Saturday
  EXPECT_EQ(WeekdayOfJulianDate(ComputeDayNumbers(2, 3, 2008).value().julianNoon), 0);
  EXPECT_EQ(WeekdayOfJulianDate(ComputeDayNumbers(26, 10, 2008).value().julianNoon), 0);
  EXPECT_EQ(WeekdayOfJulianDate(ComputeDayNumbers(21, 12, 2026).value().julianNoon), 1);
  EXPECT_EQ(WeekdayOfJulianDate(2454526.5), WeekdayOfJulianDate(2454527.0));
}

}  // namespace
}  // namespace ortivo
