// The dip of the sea horizon and the altitude it gives the rising and setting.
#include "precise/horizon.h"

#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>

#include <cmath>

#include "precise/delta_t.h"
#include "precise/precise_day.h"
#include "precise/sun_position.h"

namespace ortivo::precise {
namespace {

// The navigator's formula: 1.76' times the square root of the height of eye in metres.
struct DipCase {
  double height;      // metres
  double arcMinutes;  // the dip
};
inline constexpr DipCase DipCases[] = {
    {0, 0}, {1, 1.76}, {4, 3.52}, {16, 7.04}, {25, 8.8}, {100, 17.6},
};

TEST(Horizon, TheDipFollowsTheFormula) {
  for (const DipCase& c : DipCases) {
    EXPECT_NEAR(DipOfHorizon(c.height) * 60, c.arcMinutes, 1e-12) << c.height;
    EXPECT_NEAR(RisingAltitude(c.height) * 60, -50 - c.arcMinutes, 1e-12) << c.height;
  }
}

// At the instant given for the rising and the setting, the Sun's centre stands at the altitude of
// the upper limb on the sea horizon seen from that height.
TEST(Horizon, TheRisingAndSettingHappenAtTheLoweredAltitude) {
  constexpr double AltitudeTolerance = 1.0 / 3600;  // degrees: a second of arc
  for (double height : {0.0, 9.0, 30.0}) {
    const PreciseRequest request{.year = 2009,
                                 .month = 12,
                                 .day = 15,
                                 .latitude = 55.75,
                                 .longitude = 37.6,
                                 .clockOffset = 3,
                                 .heightOfEye = height};
    const PreciseDay day = *ComputePreciseDay(request).day;
    double djm0, midnight;
    eraCal2jd(request.year, request.month, request.day, &djm0, &midnight);
    for (double seconds : {*day.sun.up, *day.sun.down}) {
      const Instant instant{.utMjd = midnight + seconds / 86400 - request.clockOffset / 24,
                            .deltaTSeconds = DeltaTSeconds(MidMonthYear(2009, 12))};
      const SunSeen sun =
          SunSeenFrom({.latitude = 55.75 / ERFA_DR2D, .longitude = 37.6 / ERFA_DR2D}, instant);
      EXPECT_NEAR(sun.altitude * ERFA_DR2D, RisingAltitude(height), AltitudeTolerance) << height;
    }
  }
}

// From a bridge the Sun rises earlier and sets later than at the water line; twilight, counted
// from the astronomical horizon, stays.
TEST(Horizon, AHeightOfEyeWidensTheDayAndLeavesTheTwilight) {
  PreciseRequest request{
      .year = 2009, .month = 6, .day = 15, .latitude = 40, .longitude = 0, .clockOffset = 0};
  const PreciseDay low = *ComputePreciseDay(request).day;
  request.heightOfEye = 25;
  const PreciseDay high = *ComputePreciseDay(request).day;
  EXPECT_LT(*high.sun.up, *low.sun.up - 30);
  EXPECT_GT(*high.sun.down, *low.sun.down + 30);
  EXPECT_DOUBLE_EQ(high.heightOfEye, 25);
  EXPECT_NEAR(high.dip * 60, 8.8, 1e-12);
  EXPECT_EQ(high.civil.up, low.civil.up);
  EXPECT_EQ(high.nautical.down, low.nautical.down);
  EXPECT_EQ(high.transit, low.transit);
}

}  // namespace
}  // namespace ortivo::precise
