// The Sun interpolated between daily nodes against the full chain at the same instants, and a run
// of days that shares its nodes against each day computed alone.
#include "precise/sun_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "precise/precise_day.h"
#include "precise/sun_position.h"

namespace ortivo::precise {
namespace {

// Two thousandths of an arc second: a thousandth of a second of time or less at any event.
inline constexpr double MostAngleError = 2e-3 / 206264.806;  // radians

TEST(SunTable, TheInterpolatedSunIsTheFullChainsWithinTwoMilliArcSeconds) {
  const GroundPlace place{.latitude = 1.1, .longitude = -2.3};
  double worst = 0;
  // From 1905 to 2095, at instants that fall anywhere between two nodes, each from its own nodes.
  for (double mjd = 16800; mjd < 86000; mjd += 71.37) {
    SunTable table;
    const Instant instant{.utMjd = mjd, .deltaTSeconds = 60};
    const SunSeen full = SunSeenFrom(place, instant);
    const SunSeen interpolated = SunSeenInterpolated(table, place, instant);
    EXPECT_NEAR(interpolated.altitude, full.altitude, MostAngleError) << mjd;
    worst = std::max(worst, std::fabs(interpolated.altitude - full.altitude));
    EXPECT_NEAR(interpolated.declination, full.declination, MostAngleError) << mjd;
    EXPECT_NEAR(std::remainder(interpolated.hourAngle - full.hourAngle, 2 * M_PI), 0,
                MostAngleError)
        << mjd;
    EXPECT_NEAR(std::remainder(interpolated.azimuth - full.azimuth, 2 * M_PI), 0,
                1e3 * MostAngleError)
        << mjd;
    EXPECT_EQ(interpolated.outsideEphemeris, full.outsideEphemeris) << mjd;
  }
  std::printf("largest difference of the altitude: %.3g arc seconds\n", worst * 206264.806);
  SunTable table;
  EXPECT_TRUE(
      SunSeenInterpolated(table, place, {.utMjd = 15000, .deltaTSeconds = 0}).outsideEphemeris);
}

// Each day of a year at 69 degrees north (polar night, polar day, white nights) computed with one
// shared ephemeris, in order, gives the numbers of the day computed alone.
TEST(SunTable, ADayOfARunIsTheDayComputedAlone) {
  PreciseEphemeris shared;
  for (int month = 1; month <= 12; ++month) {
    for (int day = 1; day <= 28; day += 3) {
      const PreciseRequest request{.year = 2009,
                                   .month = month,
                                   .day = day,
                                   .latitude = 69,
                                   .longitude = 33,
                                   .clockOffset = 3,
                                   .horizon = {},
                                   .civilAltitude = -6,
                                   .targets = {}};
      const PreciseDay inRun = *ComputePreciseDay(request, shared).day;
      const PreciseDay alone = *ComputePreciseDay(request).day;
      const std::string date = std::to_string(day) + "." + std::to_string(month);
      EXPECT_EQ(inRun.sun.up, alone.sun.up) << date;
      EXPECT_EQ(inRun.sun.down, alone.sun.down) << date;
      EXPECT_EQ(inRun.transit, alone.transit) << date;
      EXPECT_EQ(inRun.civil.up, alone.civil.up) << date;
      EXPECT_EQ(inRun.astronomical.down, alone.astronomical.down) << date;
      EXPECT_EQ(inRun.azimuthAtRise, alone.azimuthAtRise) << date;
      EXPECT_EQ(inRun.nextRising.has_value(), alone.nextRising.has_value()) << date;
      if (inRun.nextRising && alone.nextRising) {
        EXPECT_EQ(inRun.nextRising->date, alone.nextRising->date) << date;
        EXPECT_EQ(inRun.nextRising->seconds, alone.nextRising->seconds) << date;
      }
    }
  }
}

}  // namespace
}  // namespace ortivo::precise
