// The clock of a day by each summer-time policy, and the producer's days under a zone's rules.
#include "report/day_clock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "fake_report_window.h"
#include "input/observer_reading.h"
#include "report/year_days.h"

namespace ortivo {
namespace {

// Expected values: worked out by hand. 15 December 2009 is Julian day 2455181; its Greenwich noon
// is 14593 days and 12 hours after 1970-01-01 0 h, 1260878400 seconds.
constexpr double December15 = 2455181;
constexpr std::int64_t December15Noon = 1260878400;

// A zone of one offset, which records the instants it is asked about.
struct OneOffset {
  UtcOffset offset;
  std::vector<std::int64_t>* asked;
  UtcOffset operator()(std::int64_t utc) const {
    asked->push_back(utc);
    return offset;
  }
};

struct ClockCase {
  const char* name;
  ClockPolicy policy;
  double longitude;
  int zone;
  bool summer;
  DayClock expected;
};

void PrintTo(const ClockCase& c, std::ostream* os) { *os << c.name; }

ClockPolicy InUtc(ClockPolicy policy) {
  policy.utc = true;
  return policy;
}

TEST(DayClock, EachPolicyGivesTheFieldsAndTheShownClock) {
  std::vector<std::int64_t> asked;
  const ClockCase cases[] = {
      {"window", WindowSummerTime(""), 37.6, 3, true, {3, true, 0, 4}},
      {"fixed", FixedSummerTime("1"), 37.6, 3, false, {3, false, 0, 3}},
      {"fixed in UTC", InUtc(FixedSummerTime("")), 37.6, 3, true, {3, true, -240, 0}},
      // Moscow's summer time of tzdata: zone 3 and summer time, nothing left to move.
      {"tzdata summer",
       TzdataSummerTime(OneOffset{{4 * 3600, true}, &asked}),
       37.6,
       0,
       false,
       {3, true, 0, 4}},
      // India's +5:30 at 77°12′ E: the fields' nearest zone 6, the clock 30 minutes back.
      {"tzdata half hour",
       TzdataSummerTime(OneOffset{{19800, false}, &asked}),
       77.2,
       0,
       false,
       {6, false, -30, 5.5}},
      // Kiribati's +14 at 157°24′ W: zone -9 at the most (2 hours from the longitude's -10.5),
      // the clock 23 hours on: the date's events are those the fields compute the day before,
      // an hour back.
      {"tzdata far from the longitude",
       TzdataSummerTime(OneOffset{{14 * 3600, false}, &asked}),
       -157.4,
       0,
       false,
       {-9, false, -60, 14, -1}},
      {"tzdata in UTC",
       InUtc(TzdataSummerTime(OneOffset{{19800, false}, &asked})),
       77.2,
       0,
       false,
       {6, false, -360, 0}},
  };
  for (const ClockCase& c : cases) {
    const DayClock clock = ClockOfDate(c.policy, December15, c.longitude, c.zone, c.summer);
    EXPECT_EQ(clock.zone, c.expected.zone) << c.name;
    EXPECT_EQ(clock.summer, c.expected.summer) << c.name;
    EXPECT_EQ(clock.restMinutes, c.expected.restMinutes) << c.name;
    EXPECT_EQ(clock.shownOffset, c.expected.shownOffset) << c.name;
    EXPECT_EQ(clock.fieldDays, c.expected.fieldDays) << c.name;
  }
  // Each zone was asked at Greenwich noon and then at the local noon of its offset.
  ASSERT_EQ(asked.size(), 8u);
  EXPECT_EQ(asked[0], December15Noon);
  EXPECT_EQ(asked[1], December15Noon - 4 * 3600);
  EXPECT_EQ(asked[3], December15Noon - 19800);
}

// A zone's rules that switch to summer time at 0 h UTC of 1 June 2009: the days of May keep the
// zone, those of June have its summer time, and the window's rule writes no switch.
TEST(YearDaysOfAZone, FollowTheZonesSwitch) {
  constexpr std::int64_t June1 = 1243814400;  // 2009-06-01 0 h UTC
  const ClockPolicy policy = TzdataSummerTime([](std::int64_t utc) {
    return utc < June1 ? UtcOffset{3 * 3600, false} : UtcOffset{4 * 3600, true};
  });
  const ObserverReading reading =
      ReadObserverInput(FieldsOf("30", "5", "2009", Moscow), ReadPurpose::YearReport);
  ASSERT_TRUE(reading.input.has_value());
  const std::vector<YearDay> days = ComputeYearDays(*reading.input, reading.numbers, policy);
  ASSERT_GE(days.size(), 3u);
  EXPECT_EQ(days[0].clockOffset, 3);
  EXPECT_EQ(days[1].clockOffset, 3);
  EXPECT_EQ(days[2].when.date.month, 6);
  EXPECT_EQ(days[2].clockOffset, 4);
  for (const YearDay& day : days) EXPECT_FALSE(day.summerTimeSwitch.has_value());

  // Each day is the window's day at that day's clock.
  const std::vector<YearDay> winter =
      ComputeYearDays(*reading.input, reading.numbers, FixedSummerTime(""));
  const std::vector<YearDay> summer =
      ComputeYearDays(*reading.input, reading.numbers, FixedSummerTime("1"));
  EXPECT_EQ(days[1].events.rise.hour, winter[1].events.rise.hour);
  EXPECT_EQ(days[1].events.rise.minute, winter[1].events.rise.minute);
  EXPECT_EQ(days[2].events.rise.hour, summer[2].events.rise.hour);
  EXPECT_EQ(days[2].events.rise.minute, summer[2].events.rise.minute);
}

// A zone whose clock goes from +2 (summer) back to +1 at 1:00 UTC of 15 December 2009, or forward
// from +1 to +2 at that instant: the clocks repeat 2:00-3:00, or skip it.
constexpr std::int64_t December15Midnight = December15Noon - 12 * 3600;
constexpr std::int64_t Change = December15Midnight + 3600;
UtcOffset Autumn(std::int64_t utc) {
  return utc < Change ? UtcOffset{7200, true} : UtcOffset{3600};
}
UtcOffset Spring(std::int64_t utc) {
  return utc < Change ? UtcOffset{3600} : UtcOffset{7200, true};
}

// Expected values worked out by hand: each time moves to the offset in force at its instant, its
// day's clock (that of noon) and the change standing beside it.
TEST(InstantClocks, EachTimeIsOnTheOffsetOfItsInstant) {
  struct Case {
    const char* name;
    ZoneRulesAt zone;
    double dayOffset;     // hours: the day's clock, at noon
    double hour, minute;  // on the day's clock
    double shownHour, shownMinute;
    int change;
    ClockReading reading;
  };
  const Case cases[] = {
      {"autumn, 0:30 UTC: the repeated hour's first reading", Autumn, 1, 1, 30, 2, 30, 60,
       ClockReading::Summer},
      {"autumn, 1:30 UTC: the repeated hour's second reading", Autumn, 1, 2, 30, 2, 30, 0,
       ClockReading::Standard},
      {"autumn, 23:30 UTC of the day before: once", Autumn, 1, 0, 30, 1, 30, 60,
       ClockReading::Only},
      {"autumn, noon", Autumn, 1, 13, 0, 13, 0, 0, ClockReading::Only},
      {"spring, 0:30 UTC before the change", Spring, 2, 2, 30, 1, 30, -60, ClockReading::Only},
      {"spring, 1:30 UTC after it", Spring, 2, 3, 30, 3, 30, 0, ClockReading::Only},
  };
  for (const Case& c : cases) {
    const InstantClockAt clockAt =
        InstantClocksOfDate(TzdataSummerTime(c.zone), December15, c.dayOffset);
    ASSERT_TRUE(clockAt) << c.name;
    DayEvents events;
    events.rise.hour = c.hour;
    events.rise.minute = c.minute;
    const DayEvents shown = OnInstantClocks(events, clockAt);
    EXPECT_EQ(shown.rise.hour, c.shownHour) << c.name;
    EXPECT_EQ(shown.rise.minute, c.shownMinute) << c.name;
    EXPECT_EQ(shown.rise.clockChange, c.change) << c.name;
    EXPECT_EQ(shown.rise.reading, c.reading) << c.name;
    // The precise opinion's targets stay on the day's clock.
    EXPECT_EQ(DayClockMinutes(shown.rise), c.hour * 60 + c.minute) << c.name;
  }
  // Every other policy shows the day's clock at every instant.
  EXPECT_FALSE(InstantClocksOfDate(FixedSummerTime("1"), December15, 4));
  EXPECT_FALSE(InstantClocksOfDate(InUtc(TzdataSummerTime(Autumn)), December15, 0));
}

}  // namespace
}  // namespace ortivo
