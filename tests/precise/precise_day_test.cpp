// The rules of the precise day: polar days and nights, the next rising after a polar night, the
// refusals, and the seconds of a clock time.
#include "precise/precise_day.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace ortivo::precise {
namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

PreciseRequest Request(int year, int month, int day, double latitude, double longitude,
                       double clockOffset) {
  return {.year = year,
          .month = month,
          .day = day,
          .latitude = latitude,
          .longitude = longitude,
          .clockOffset = clockOffset};
}

// The issue's own example: Moscow, 15 December 2009, where the Sun is seen rising at about
// 132.9 degrees (the geometric azimuth of the old method is 134.61).
TEST(PreciseDay, MoscowInDecemberRisesWhereItIsSeen) {
  const PreciseDay day = *ComputePreciseDay(Request(2009, 12, 15, 55.75, 37 + 37.0 / 60, 3)).day;
  EXPECT_NEAR(*day.azimuthAtRise, 132.9, 0.05);
  EXPECT_NEAR(*day.declinationAtRise, -23.27, 0.01);
  EXPECT_EQ(TimeOfDayOf(*day.sun.up).hour, 8);
  EXPECT_EQ(TimeOfDayOf(*day.sun.up).minute, 53);
  EXPECT_EQ(day.sun.side, DaySide::Crosses);
  EXPECT_FALSE(day.nextRising);
}

TEST(PreciseDay, APolarNightHasNoRisingAndNamesTheNextOne) {
  const PreciseRequest request = Request(2009, 12, 21, 70, 25, 2);
  const PreciseDay day = *ComputePreciseDay(request).day;
  EXPECT_EQ(day.sun.side, DaySide::AlwaysBelow);
  EXPECT_FALSE(day.sun.up);
  EXPECT_FALSE(day.sun.down);
  EXPECT_FALSE(day.declinationAtRise);
  EXPECT_FALSE(day.azimuthAtRise);
  EXPECT_TRUE(day.transit);
  EXPECT_EQ(day.civil.side, DaySide::Crosses);  // civil twilight at noon
  ASSERT_TRUE(day.nextRising);
  const Rising next = *day.nextRising;
  EXPECT_EQ(next.date.year, 2010);
  EXPECT_EQ(next.date.month, 1);

  // That date is the first with a rising, and the rising is the one of that date.
  PreciseRequest then = request;
  then.year = next.date.year, then.month = next.date.month, then.day = next.date.day;
  const PreciseDay first = *ComputePreciseDay(then).day;
  ASSERT_TRUE(first.sun.up);
  EXPECT_DOUBLE_EQ(*first.sun.up, next.seconds);
  then.day -= 1;
  EXPECT_EQ(ComputePreciseDay(then).day->sun.side, DaySide::AlwaysBelow);
}

// Near the pole the Sun climbs by its declination faster than by the hour angle: at 89 deg 59' N
// it first rises on 18 March 2010 in the evening, after the day's transit. astronomy-engine 2.1.19
// finds that rising at 17:55:07 on the clock of zone 3.
TEST(PreciseDay, NearThePoleTheNextRisingMayComeAfterTheTransit) {
  const PreciseDay day = *ComputePreciseDay(Request(2009, 12, 1, 89 + 59.0 / 60, 37.6, 3)).day;
  ASSERT_TRUE(day.nextRising);
  EXPECT_EQ(day.nextRising->date, (CalendarDay{2010, 3, 18}));
  EXPECT_NEAR(day.nextRising->seconds, 17 * 3600 + 55 * 60 + 7, 60);
}

TEST(PreciseDay, APolarDayHasNoSettingAndNoTwilight) {
  const PreciseDay day = *ComputePreciseDay(Request(2009, 6, 21, 70, 25, 2)).day;
  EXPECT_EQ(day.sun.side, DaySide::AlwaysAbove);
  EXPECT_FALSE(day.sun.up);
  EXPECT_FALSE(day.sun.down);
  EXPECT_EQ(day.civil.side, DaySide::AlwaysAbove);
  EXPECT_EQ(day.astronomical.side, DaySide::AlwaysAbove);
  EXPECT_FALSE(day.nextRising);
}

// At 60 degrees in June the Sun sets, but nautical twilight lasts all night.
TEST(PreciseDay, AWhiteNightKeepsTheDeeperTwilightAllNight) {
  const PreciseDay day = *ComputePreciseDay(Request(2009, 6, 21, 60, 30, 3)).day;
  EXPECT_TRUE(day.sun.up && day.sun.down && day.civil.up && day.civil.down);
  EXPECT_EQ(day.nautical.side, DaySide::AlwaysAbove);
  EXPECT_FALSE(day.nautical.up || day.nautical.down);
}

// Every event lies inside the clock's date, in order through the day.
TEST(PreciseDay, TheEventsOfAnOrdinaryDayFollowEachOther) {
  const PreciseDay day = *ComputePreciseDay(Request(2024, 3, 20, -33.87, 151.2, 11)).day;
  const double order[] = {*day.astronomical.up, *day.nautical.up,   *day.civil.up,
                          *day.sun.up,          *day.transit,       *day.sun.down,
                          *day.civil.down,      *day.nautical.down, *day.astronomical.down};
  EXPECT_GE(order[0], -0.5);
  for (int i = 1; i < 9; ++i) EXPECT_LT(order[i - 1], order[i]) << i;
  EXPECT_LT(order[8], 86399.5);
}

TEST(PreciseDay, TheCivilTwilightEndsAtTheAltitudeAsked) {
  PreciseRequest request = Request(2009, 3, 1, 50, 10, 1);
  const PreciseDay six = *ComputePreciseDay(request).day;
  request.civilAltitude = -7;
  const PreciseDay seven = *ComputePreciseDay(request).day;
  EXPECT_LT(*seven.civil.up, *six.civil.up - 60);
  EXPECT_GT(*seven.civil.down, *six.civil.down + 60);
  EXPECT_EQ(seven.sun.up, six.sun.up);
}

TEST(PreciseDay, OutsideTheEphemerisSpanTheDayIsComputedAndSaysSo) {
  const PreciseOutcome outcome = ComputePreciseDay(Request(1850, 6, 1, 50, 0, 0));
  ASSERT_TRUE(outcome.day);
  EXPECT_TRUE(outcome.day->outsideEphemeris);
  EXPECT_TRUE(outcome.day->sun.up);
  EXPECT_FALSE(ComputePreciseDay(Request(2009, 6, 1, 50, 0, 0)).day->outsideEphemeris);
}

struct RefusalCase {
  const char* name;
  PreciseRequest request;
  PreciseError error;
};

TEST(PreciseDay, RefusesWhatItCannotCompute) {
  const PreciseRequest good = Request(2009, 6, 1, 50, 10, 1);
  auto with = [&](auto change) {
    PreciseRequest r = good;
    change(r);
    return r;
  };
  const RefusalCase cases[] = {
      {"30 February", with([](auto& r) { r.month = 2, r.day = 30; }), PreciseError::BadDate},
      {"month 13", with([](auto& r) { r.month = 13; }), PreciseError::BadDate},
      {"latitude 90.5", with([](auto& r) { r.latitude = 90.5; }), PreciseError::BadLatitude},
      {"latitude NaN", with([](auto& r) { r.latitude = NaN; }), PreciseError::BadLatitude},
      {"longitude -181", with([](auto& r) { r.longitude = -181; }), PreciseError::BadLongitude},
      {"clock 25 h", with([](auto& r) { r.clockOffset = 25; }), PreciseError::BadClockOffset},
      {"height -1", with([](auto& r) { r.horizon.heightOfEye = -1; }),
       PreciseError::BadHeightOfEye},
      {"height NaN", with([](auto& r) { r.horizon.heightOfEye = NaN; }),
       PreciseError::BadHeightOfEye},
      {"height 10 km and more", with([](auto& r) { r.horizon.heightOfEye = 10001; }),
       PreciseError::BadHeightOfEye},
      {"-60.5 C", with([](auto& r) { r.horizon.temperature = -60.5; }),
       PreciseError::BadTemperature},
      {"60.5 C", with([](auto& r) { r.horizon.temperature = 60.5; }), PreciseError::BadTemperature},
      {"temperature NaN", with([](auto& r) { r.horizon.temperature = NaN; }),
       PreciseError::BadTemperature},
      {"849 hPa", with([](auto& r) { r.horizon.pressure = 849; }), PreciseError::BadPressure},
      {"1101 hPa", with([](auto& r) { r.horizon.pressure = 1101; }), PreciseError::BadPressure},
      {"pressure NaN", with([](auto& r) { r.horizon.pressure = NaN; }), PreciseError::BadPressure},
      {"civil NaN", with([](auto& r) { r.civilAltitude = NaN; }), PreciseError::BadCivilAltitude},
      // The first failed test names the error.
      {"date and latitude", with([](auto& r) { r.day = 0, r.latitude = 91; }),
       PreciseError::BadDate},
  };
  ASSERT_TRUE(ComputePreciseDay(good).day);
  for (const RefusalCase& c : cases) {
    const PreciseOutcome outcome = ComputePreciseDay(c.request);
    EXPECT_FALSE(outcome.day) << c.name;
    EXPECT_EQ(outcome.error, c.error) << c.name;
    EXPECT_FALSE(PreciseErrorText(c.error).empty()) << c.name;
  }
}

TEST(TimeOfDay, RoundsToTheSecondWithinTheDate) {
  EXPECT_EQ(TimeOfDayOf(-0.5), (TimeOfDay{0, 0, 0}));
  EXPECT_EQ(TimeOfDayOf(3661.49), (TimeOfDay{1, 1, 1}));
  EXPECT_EQ(TimeOfDayOf(3661.51), (TimeOfDay{1, 1, 2}));
  EXPECT_EQ(TimeOfDayOf(86399.49), (TimeOfDay{23, 59, 59}));
  EXPECT_EQ(TimeOfDayOf(45296), (TimeOfDay{12, 34, 56}));
}

}  // namespace
}  // namespace ortivo::precise
