#include "engine/solar.h"

#include <gtest/gtest.h>

#include "engine/calendar.h"

namespace ortivo {
namespace {

// The documented values; M by hand: 0.98564734 - 3.289 = -2.30335266.
TEST(ComputeAlmanacSun, NegativeMeanAnomalyStillGivesLongitudeInRange) {
  const AlmanacSun sun = ComputeAlmanacSun(1);
  EXPECT_DOUBLE_EQ(sun.meanAnomaly, -2.30335266);
  EXPECT_NEAR(sun.trueLongitude, 280.252, 0.0005);
  EXPECT_NEAR(sun.rightAscension, 18.743, 0.0005);
  EXPECT_NEAR(sun.sinDeclination * sun.sinDeclination + sun.cosDeclination * sun.cosDeclination, 1,
              1e-15);
}

TEST(ComputeAlmanacSun, RightAscensionFollowsTheQuadrantOfTheLongitude) {
  for (double t = 0; t < 400; t += 0.25) {
    const AlmanacSun sun = ComputeAlmanacSun(t);
    ASSERT_GE(sun.trueLongitude, 0) << t;
    ASSERT_LT(sun.trueLongitude, 360) << t;
    ASSERT_GE(sun.rightAscension, 0) << t;
    ASSERT_LT(sun.rightAscension, 24) << t;
    EXPECT_EQ(static_cast<int>(sun.trueLongitude / 90),
              static_cast<int>(sun.rightAscension * 15 / 90))
        << t;
  }
}

TEST(SolarDeclination, FifteenthOfJune2009) {
  const DayNumbers n = ComputeDayNumbers(15, 6, 2009).value();
  const double today = SolarDeclination(n.centuriesFromEpoch);
  const double tomorrow = SolarDeclination((n.daysFromEpoch + 1) / 36525);
  EXPECT_NEAR(today, 23.3055, 0.00005);
  EXPECT_NEAR((tomorrow - today) / 24, 0.00164, 0.000005);
  EXPECT_EQ(DeclinationAtHour(today, tomorrow, 4 + 36 / 60.0), 23.31);
}

// By hand: -23.2 + 12 x (-0.24 / 24) = -23.32; 1.004 rounds to 1.00.
TEST(DeclinationAtHour, InterpolatesAndRoundsToTwoDecimals) {
  EXPECT_EQ(DeclinationAtHour(-23.2, -23.44, 12), -23.32);
  EXPECT_EQ(DeclinationAtHour(0, 0.24, 0), 0);
  EXPECT_EQ(DeclinationAtHour(1.004, 1.004, 5), 1);
}

// By hand: 2.0049 and 2.0151 round to 2.00 and 2.02, 2.00 + 3 x 0.02 / 24 = 2.0025; -23.204 and
// -23.436 round to -23.2 and -23.44, -23.2 + 12 x (-0.24 / 24) = -23.32.
TEST(DeclinationAtHourOfRoundedValues, InterpolatesBetweenTheRoundedValues) {
  EXPECT_EQ(DeclinationAtHourOfRoundedValues(2.0049, 2.0151, 3), 2);
  EXPECT_EQ(DeclinationAtHourOfRoundedValues(-23.204, -23.436, 12), -23.32);
}

}  // namespace
}  // namespace ortivo
