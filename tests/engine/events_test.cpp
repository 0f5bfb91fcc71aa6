#include "engine/events.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "engine/day_kind.h"
#include "tests/engine/observer_fixture.h"

namespace ortivo {
namespace {

using test::MakeInput;
using test::Place;

struct Clock {
  double hour, minute;
};

struct TimesCase {
  const char* name;
  Place place;
  std::int16_t day, month;
  double year;
  Clock rise, set;
  std::int16_t lengthHours, lengthMinutes;
  Clock transit;
};

// The documented worked cases, each value also worked with python3 (worked_values.py).
TEST(ComputeDayEvents, RisingSettingDayLengthAndTransitOfTheWorkedCases) {
  const TimesCase cases[] = {
      {"Moscow 15 June 2009", test::MoscowSummer, 15, 6, 2009, {4, 44}, {22, 16}, 17, 32, {13, 30}},
      {"Saint Petersburg 15 June 2009",
       test::SaintPetersburgSummer,
       15,
       6,
       2009,
       {4, 36},
       {23, 23},
       18,
       47,
       {14, 0}},
      {"Moscow 15 December 2009", test::Moscow, 15, 12, 2009, {8, 53}, {15, 56}, 7, 3, {12, 25}},
      {"Sydney 15 December 2009, civil -7",
       test::SydneySummer,
       15,
       12,
       2009,
       {5, 38},
       {20, 2},
       14,
       24,
       {12, 50}},
      {"0 N 0 E 21 March 2009", test::NullIsland, 21, 3, 2009, {6, 4}, {18, 11}, 12, 7, {12, 7}},
  };
  for (const TimesCase& c : cases) {
    const DayEvents e = ComputeDayEvents(MakeInput(c.place, c.day, c.month, c.year),
                                         ComputeDayNumbers(c.day, c.month, c.year).value());
    EXPECT_EQ(e.rise.hour, c.rise.hour) << c.name;
    EXPECT_EQ(e.rise.minute, c.rise.minute) << c.name;
    EXPECT_EQ(e.set.hour, c.set.hour) << c.name;
    EXPECT_EQ(e.set.minute, c.set.minute) << c.name;
    EXPECT_EQ(e.dayLength.hours, c.lengthHours) << c.name;
    EXPECT_EQ(e.dayLength.minutes, c.lengthMinutes) << c.name;
    EXPECT_EQ(e.transit.hour, c.transit.hour) << c.name;
    EXPECT_EQ(e.transit.minute, c.transit.minute) << c.name;
  }
}

TEST(ComputeDayEvents, TwilightOfMoscowInDecember) {
  const DayEvents e = ComputeDayEvents(MakeInput(test::Moscow, 15, 12, 2009),
                                       ComputeDayNumbers(15, 12, 2009).value());
  EXPECT_EQ(e.kind, DayKind::Ordinary);
  EXPECT_EQ(e.civil.minutesAfterSetting, 47);
  EXPECT_EQ(e.nautical.minutesAfterSetting, 95);
  EXPECT_EQ(e.astronomical.minutesAfterSetting, 141);
  EXPECT_EQ(e.civil.length, 47);
  EXPECT_EQ(e.nautical.length, 48);
  EXPECT_EQ(e.astronomical.length, 46);
  const double times[] = {
      e.civil.begin.hour,          e.civil.begin.minute,    e.civil.end.hour,
      e.civil.end.minute,          e.nautical.begin.hour,   e.nautical.begin.minute,
      e.nautical.end.hour,         e.nautical.end.minute,   e.astronomical.begin.hour,
      e.astronomical.begin.minute, e.astronomical.end.hour, e.astronomical.end.minute};
  // Documented, the civil times by hand: 8 h 53 min - 47 min and 15 h 56 min + 47 min.
  const double expected[] = {8, 6, 16, 43, 7, 18, 17, 31, 6, 32, 18, 17};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(times[i], expected[i]) << "time " << i;
  EXPECT_FALSE(e.nautical.allNight);
  EXPECT_FALSE(e.astronomical.allNight);
}

TEST(ComputeDayEvents, AbsentLimitsGiveNegativeMinutesAndTheAllNightFlags) {
  const DayEvents e = ComputeDayEvents(MakeInput(test::MoscowSummer, 15, 6, 2009),
                                       ComputeDayNumbers(15, 6, 2009).value());
  EXPECT_EQ(e.civil.minutesAfterSetting, 61);
  EXPECT_EQ(e.nautical.minutesAfterSetting, -526);
  EXPECT_EQ(e.civil.begin.hour, 3);
  EXPECT_EQ(e.civil.begin.minute, 43);
  EXPECT_EQ(e.civil.end.hour, 23);
  EXPECT_EQ(e.civil.end.minute, 17);
  EXPECT_EQ(e.nautical.length, 0);      // clamped
  EXPECT_EQ(e.astronomical.length, 0);  // -526 - (-526): neither limit is reached
  EXPECT_TRUE(e.nautical.allNight);
  EXPECT_TRUE(e.astronomical.allNight);
}

TEST(ComputeDayEvents, TwilightEndAfterMidnightIsTheMorningAfter) {
  const DayEvents e = ComputeDayEvents(MakeInput(test::SaintPetersburgSummer, 15, 6, 2009),
                                       ComputeDayNumbers(15, 6, 2009).value());
  EXPECT_EQ(e.civil.minutesAfterSetting, 101);
  EXPECT_EQ(e.civil.end.hour, 1);
  EXPECT_EQ(e.civil.end.minute, 4);
}

TEST(ComputeDayEvents, PolarDayAndNight) {
  const DayEvents day = ComputeDayEvents(MakeInput(test::Murmansk, 15, 6, 2009),
                                         ComputeDayNumbers(15, 6, 2009).value());
  const DayEvents night = ComputeDayEvents(MakeInput(test::Murmansk, 15, 12, 2009),
                                           ComputeDayNumbers(15, 12, 2009).value());
  EXPECT_EQ(day.kind, DayKind::PolarDay);
  EXPECT_EQ(night.kind, DayKind::PolarNight);
}

// Near the polar circle the evening sun can stay above the setting altitude while the morning sun
// still crosses the rising altitude; such a day is a polar day, not a setting at noon.
TEST(ComputeDayEvents, PolarKindIsDecidedOnBothSides) {
  const Place place{66, 0, 'N', 0, 0, 'E', 0, 0};
  const DayEvents eleventh =
      ComputeDay(MakeInput(place, 11, 6, 2009), ComputeDayNumbers(11, 6, 2009).value());
  EXPECT_EQ(eleventh.kind, DayKind::WhiteNights);
  EXPECT_EQ(eleventh.rise.hour, 0);
  EXPECT_EQ(eleventh.rise.minute, 21);
  EXPECT_EQ(eleventh.set.hour, 23);
  EXPECT_EQ(eleventh.set.minute, 44);
  EXPECT_EQ(eleventh.dayLength.hours, 23);
  EXPECT_EQ(eleventh.dayLength.minutes, 23);
  EXPECT_EQ(
      ComputeDayEvents(MakeInput(place, 12, 6, 2009), ComputeDayNumbers(12, 6, 2009).value()).kind,
      DayKind::PolarDay);
  EXPECT_EQ(
      ComputeDayEvents(MakeInput(place, 13, 6, 2009), ComputeDayNumbers(13, 6, 2009).value()).kind,
      DayKind::PolarDay);
}

TEST(ComputeDayEvents, ReportDayComputesPolarDaysThroughAndClampsTheAstronomicalLength) {
  const ObserverInput in = MakeInput(test::Murmansk, 15, 6, 2009);
  const DayNumbers n = ComputeDayNumbers(15, 6, 2009).value();
  const DayEvents single = ComputeDayEvents(in, n);
  const DayEvents report = ComputeDayEvents(in, n, ReportDayRules);
  EXPECT_EQ(report.kind, DayKind::PolarDay);
  EXPECT_EQ(single.rise.hour + single.set.hour, 0);  // nothing computed past the polar decision
  // Worked with python3 (worked_values.py): with no crossing both hour angles come out at local
  // noon.
  EXPECT_EQ(report.rise.hour, 12);
  EXPECT_EQ(report.rise.minute, 48);
  EXPECT_EQ(report.set.hour, 12);
  EXPECT_EQ(report.set.minute, 48);
  EXPECT_EQ(report.astronomical.length, 0);

  // At 50 N in June nautical twilight ends, astronomical twilight never does.
  const ObserverInput june = MakeInput(Place{50, 0, 'N', 0, 0, 'E', 0, 0}, 15, 6, 2009);
  EXPECT_EQ(ComputeDayEvents(june, n).astronomical.length, -600);
  EXPECT_EQ(ComputeDayEvents(june, n, ReportDayRules).astronomical.length, 0);
}

TEST(ComputeDayEvents, ReportDaySetsWithTheRisingAltitude) {
  // The setting depression of the report (50.3') is smaller than the panel's (51'), so its setting
  // comes earlier or at the same minute, never later.
  int earlier = 0;
  for (std::int16_t day = 1; day <= 28; ++day) {
    const ObserverInput in = MakeInput(test::SaintPetersburgSummer, day, 6, 2009);
    const DayNumbers n = ComputeDayNumbers(day, 6, 2009).value();
    const DayEvents single = ComputeDayEvents(in, n);
    const DayEvents report = ComputeDayEvents(in, n, ReportDayRules);
    const double singleSet = single.set.hour * 60 + single.set.minute;
    const double reportSet = report.set.hour * 60 + report.set.minute;
    EXPECT_LE(reportSet, singleSet) << day;
    earlier += reportSet < singleSet;
    EXPECT_EQ(report.rise.hour * 60 + report.rise.minute,
              single.rise.hour * 60 + single.rise.minute)
        << day;
  }
  EXPECT_GT(earlier, 0);
}

TEST(ArcCosDegrees, InsideAndOutsideTheOpenInterval) {
  EXPECT_NEAR(ArcCosDegrees(0), 90, 1e-9);
  EXPECT_NEAR(ArcCosDegrees(0.5), 60, 1e-9);
  EXPECT_NEAR(ArcCosDegrees(-0.5), 120, 1e-9);
  for (double x : {1.0, -1.0, 1.0000001, -1.5, std::nan("")}) EXPECT_EQ(ArcCosDegrees(x), 0) << x;
}

// Every time the program shows keeps its hours in 0..23 and its minutes in 0..59, over a grid of
// places and every day of a year, including the carries of a minute that rounds to 60.
TEST(ComputeDayEvents, ShownTimesStayOnTheClock) {
  for (int lat = -89; lat <= 89; lat += 7) {
    for (int lon = -180; lon <= 180; lon += 45) {
      const std::int16_t zone = static_cast<std::int16_t>(std::lround(lon / 15.0));
      for (std::int16_t summer : {0, 1}) {
        const Place place{static_cast<double>(std::abs(lat)),
                          0,
                          lat < 0 ? 'S' : 'N',
                          static_cast<double>(std::abs(lon)),
                          0,
                          lon < 0 ? 'W' : 'E',
                          zone,
                          summer};
        for (std::int16_t day = 1; day <= 365; day += 3) {
          const ObserverInput in = MakeInput(place, day, 1, 2009);
          const DayEvents e = ComputeDay(in, ComputeDayNumbers(day, 1, 2009).value());
          if (e.kind == DayKind::PolarDay || e.kind == DayKind::PolarNight) continue;
          const ClockTime length{static_cast<double>(e.dayLength.hours),
                                 static_cast<double>(e.dayLength.minutes)};
          for (const ClockTime& t :
               {e.rise, e.set, e.transit, e.civil.begin, e.civil.end, e.nautical.begin,
                e.nautical.end, e.astronomical.begin, e.astronomical.end, length}) {
            ASSERT_TRUE(t.hour >= 0 && t.hour <= 23)
                << lat << ' ' << lon << ' ' << day << ": " << t.hour;
            ASSERT_TRUE(t.minute >= 0 && t.minute <= 59)
                << lat << ' ' << lon << ' ' << day << ": " << t.minute;
          }
        }
      }
    }
  }
}

// The day a time falls on puts every event of the date in its order on one running clock: the
// twilight begins before the rising, the transit between rising and setting, the twilight ends
// after the setting, each the twilight's minutes away, and the setting the day's length after the
// rising.
double RunningMinutes(const ClockTime& t) { return (t.dayOffset() * 24 + t.hour) * 60 + t.minute; }

TEST(ComputeDayEvents, TheDaysOfTheTimesKeepTheEventsInOrder) {
  int crossings = 0;
  for (int lat = -80; lat <= 80; lat += 8) {
    for (int lon = -180; lon <= 180; lon += 36) {
      for (int zoneShift = -2; zoneShift <= 2; ++zoneShift) {
        const auto zone = static_cast<std::int16_t>(std::lround(lon / 15.0) + zoneShift);
        if (zone < -12 || zone > 12) continue;
        const Place place{static_cast<double>(std::abs(lat)),
                          0,
                          lat < 0 ? 'S' : 'N',
                          static_cast<double>(std::abs(lon)),
                          0,
                          lon < 0 ? 'W' : 'E',
                          zone,
                          0};
        for (std::int16_t day = 1; day <= 365; day += 11) {
          const DayEvents e =
              ComputeDay(MakeInput(place, day, 1, 2009), ComputeDayNumbers(day, 1, 2009).value());
          if (e.polar()) continue;
          const std::string where = std::to_string(lat) + " " + std::to_string(lon) + " zone " +
                                    std::to_string(zone) + " day " + std::to_string(day);
          const double rise = RunningMinutes(e.rise);
          const double set = RunningMinutes(e.set);
          EXPECT_EQ(set - rise, e.dayLength.hours * 60 + e.dayLength.minutes) << where;
          EXPECT_LT(rise, RunningMinutes(e.transit)) << where;
          EXPECT_LT(RunningMinutes(e.transit), set) << where;
          for (const Twilight* t : {&e.civil, &e.nautical, &e.astronomical}) {
            if (!t->happens()) continue;
            // Rising and setting come from different suns, the begin is mirrored from the
            // evening: a minute apart at most by the roundings.
            EXPECT_NEAR(rise - RunningMinutes(t->begin), t->minutesAfterSetting, 1) << where;
            EXPECT_NEAR(RunningMinutes(t->end) - set, t->minutesAfterSetting, 1) << where;
          }
          for (const ClockTime* t : {&e.rise, &e.set, &e.civil.begin, &e.civil.end}) {
            crossings += t->day != EventDay::TheDay ? 1 : 0;
          }
        }
      }
    }
  }
  EXPECT_GT(crossings, 0);  // the grid does reach times on the day before and the day after
}

struct EventDayCase {
  const char* name;
  Place place;
  std::int16_t day, month;
  ClockTime (*event)(const DayEvents&);
  ClockTime expected;
};

void PrintTo(const EventDayCase& c, std::ostream* os) { *os << c.name; }

ClockTime SetOf(const DayEvents& e) { return e.set; }
ClockTime RiseOf(const DayEvents& e) { return e.rise; }
ClockTime CivilBeginOf(const DayEvents& e) { return e.civil.begin; }
ClockTime CivilEndOf(const DayEvents& e) { return e.civil.end; }

const Place MurmanskSummer{68, 58, 'N', 33, 5, 'E', 3, 1};
const Place AntarcticCircle{66, 58, 'S', 27, 2, 'E', 0, 0};

const EventDayCase EventDayCases[] = {
    // The Sun sets after midnight a week before the polar day.
    {"MurmanskSettingAfterMidnight", MurmanskSummer, 16, 5, SetOf, {0, 28, EventDay::DayAfter}},
    {"SaintPetersburgCivilEndAfterMidnight",
     test::SaintPetersburgSummer,
     15,
     6,
     CivilEndOf,
     {1, 4, EventDay::DayAfter}},
    {"SaintPetersburgCivilBeginOnTheDay",
     test::SaintPetersburgSummer,
     15,
     6,
     CivilBeginOf,
     {2, 55, EventDay::TheDay}},
    // Near the antarctic circle in January the Sun rises just before the midnight of the date.
    {"AntarcticRisingTheEveningBefore",
     AntarcticCircle,
     13,
     1,
     RiseOf,
     {23, 18, EventDay::DayBefore}},
};

class EventDayTest : public ::testing::TestWithParam<EventDayCase> {};

TEST_P(EventDayTest, TheTimeAndItsDay) {
  const EventDayCase& c = GetParam();
  const ClockTime t = c.event(ComputeDay(MakeInput(c.place, c.day, c.month, 2009),
                                         ComputeDayNumbers(c.day, c.month, 2009).value()));
  EXPECT_EQ(t.hour, c.expected.hour);
  EXPECT_EQ(t.minute, c.expected.minute);
  EXPECT_EQ(t.day, c.expected.day);
}

INSTANTIATE_TEST_SUITE_P(Cases, EventDayTest, ::testing::ValuesIn(EventDayCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ortivo
