// The days of a year run: the dates from the entered one to the end of the year, stepped through
// the Julian date, each day's clock by a summer-time policy, and each day computed with the
// report's rules. The window's run, the page and every format of the command line read them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/calendar.h"
#include "engine/events.h"
#include "engine/julian.h"
#include "engine/observer.h"
#include "report/day_clock.h"
#include "report/page_writer.h"

namespace ortivo {

// One date of the run.
struct YearDayDate {
  std::int16_t dayOfYear = 0;
  double julianNoon = 0;  // the running Julian date: the start's, plus 1 per day
  CalendarDate date;
  int weekday = 0;  // 0 = Sunday
};

// Every date of the run from the start day up to day 365, or 366 when the start year is a leap
// year by the calendar's rule (so a leap 2100 ends on 1 January 2101).
std::vector<YearDayDate> YearDayDates(const DayNumbers& start);

// The text the window's rule writes into the summer-time field on that date: "1" on the last Sunday
// of March (the 25th to the 31st), "0" on that of October; none on every other date. The switch
// holds from that day on.
std::optional<std::string_view> SummerTimeSwitch(const YearDayDate& day);

// The place as the page's head names it, with its signed degrees.
struct YearPlace {
  ReportHeadValues head;
  double latitude = 0;   // signed degrees, as the validation gives them
  double longitude = 0;  // signed degrees
};

// One computed day of the run.
struct YearDay {
  YearDayDate when;
  double clockOffset = 0;       // hours of the shown clock ahead of Greenwich
  DayEvents events;             // with the report's rules, each time on the clock of its instant
  InstantClockAt instantClock;  // under a zone's rules, the clock of each instant of the day
  // Under the window's rule, the text written into the summer-time field on this day.
  std::optional<std::string_view> summerTimeSwitch;
};

// The one producer of the days of a year, for the window's run and every face: each date from the
// start to the end of the year (YearDayDates), its clock by the policy (ClockOfDate), its events.
std::vector<YearDay> ComputeYearDays(const ObserverInput& input, const DayNumbers& start,
                                     const ClockPolicy& policy);

}  // namespace ortivo
