// The dip of the sea horizon and the altitude it gives the rising and setting.
#include "precise/horizon.h"

#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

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
    EXPECT_NEAR(RisingAltitude({.heightOfEye = c.height}) * 60,
                -(StandardRefraction + SolarSemiDiameter) - c.arcMinutes, 1e-12)
        << c.height;
  }
}

// The air's factor of the refraction (Meeus 16.5): (P / 1010) x 283 / (273 + T).
TEST(Horizon, TheAirScalesTheRefraction) {
  struct AirCase {
    ObserverHorizon horizon;
    double factor;
  };
  const AirCase cases[] = {
      {{}, 1},
      {{.temperature = 10, .pressure = 1010}, 1},
      {{.temperature = -10, .pressure = 1010}, 283.0 / 263},
      {{.temperature = 30, .pressure = 1010}, 283.0 / 303},
      {{.temperature = 10, .pressure = 960}, 960.0 / 1010},
      {{.temperature = 35, .pressure = 1040}, 1040.0 / 1010 * 283 / 308},
  };
  for (const AirCase& c : cases) {
    EXPECT_NEAR(RefractionFactor(c.horizon), c.factor, 1e-15) << c.horizon.temperature;
  }
  // The standard air changes not a bit of the standard refraction.
  EXPECT_EQ(RefractionFactor({}), 1.0);
}

TEST(Horizon, EachSettingHasItsRange) {
  EXPECT_TRUE(HeightOfEyeInRange(0) && HeightOfEyeInRange(HighestEye));
  EXPECT_FALSE(HeightOfEyeInRange(-0.01) || HeightOfEyeInRange(HighestEye + 0.01));
  EXPECT_TRUE(TemperatureInRange(LowestTemperature) && TemperatureInRange(HighestTemperature));
  EXPECT_FALSE(TemperatureInRange(LowestTemperature - 0.1) ||
               TemperatureInRange(HighestTemperature + 0.1));
  EXPECT_TRUE(PressureInRange(LowestPressure) && PressureInRange(HighestPressure));
  EXPECT_FALSE(PressureInRange(LowestPressure - 0.1) || PressureInRange(HighestPressure + 0.1));
  EXPECT_TRUE(TemperatureInRange(StandardTemperature) && PressureInRange(StandardPressure));
}

// The refusals name the ranges the checks hold.
TEST(Horizon, TheRefusalsNameTheRanges) {
  const auto has = [](PreciseError error, double value) {
    const std::string text(PreciseErrorText(error));
    return text.find(std::to_string(static_cast<int>(std::fabs(value)))) != std::string::npos;
  };
  EXPECT_TRUE(has(PreciseError::BadHeightOfEye, HighestEye));
  EXPECT_TRUE(has(PreciseError::BadTemperature, LowestTemperature));
  EXPECT_TRUE(has(PreciseError::BadTemperature, HighestTemperature));
  EXPECT_TRUE(has(PreciseError::BadPressure, LowestPressure));
  EXPECT_TRUE(has(PreciseError::BadPressure, HighestPressure));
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
                                 .horizon = {.heightOfEye = height}};
    const PreciseDay day = *ComputePreciseDay(request).day;
    double djm0, midnight;
    eraCal2jd(request.year, request.month, request.day, &djm0, &midnight);
    for (double seconds : {*day.sun.up, *day.sun.down}) {
      const Instant instant{.utMjd = midnight + seconds / 86400 - request.clockOffset / 24,
                            .deltaTSeconds = DeltaTSeconds(MidMonthYear(2009, 12))};
      const SunSeen sun =
          SunSeenFrom({.latitude = 55.75 / ERFA_DR2D, .longitude = 37.6 / ERFA_DR2D}, instant);
      EXPECT_NEAR(sun.altitude * ERFA_DR2D, RisingAltitude({.heightOfEye = height}),
                  AltitudeTolerance)
          << height;
    }
  }
}

// From a bridge the Sun rises earlier and sets later than at the water line; twilight, counted
// from the astronomical horizon, stays.
TEST(Horizon, AHeightOfEyeWidensTheDayAndLeavesTheTwilight) {
  PreciseRequest request{
      .year = 2009, .month = 6, .day = 15, .latitude = 40, .longitude = 0, .clockOffset = 0};
  const PreciseDay low = *ComputePreciseDay(request).day;
  request.horizon.heightOfEye = 25;
  const PreciseDay high = *ComputePreciseDay(request).day;
  EXPECT_LT(*high.sun.up, *low.sun.up - 30);
  EXPECT_GT(*high.sun.down, *low.sun.down + 30);
  EXPECT_DOUBLE_EQ(high.horizon.heightOfEye, 25);
  EXPECT_NEAR(high.dip * 60, 8.8, 1e-12);
  EXPECT_EQ(high.civil.up, low.civil.up);
  EXPECT_EQ(high.nautical.down, low.nautical.down);
  EXPECT_EQ(high.transit, low.transit);
}

}  // namespace
}  // namespace ortivo::precise
