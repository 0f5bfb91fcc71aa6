// The readings of the observer's texts for the Sun's bearing: clock times, compass bearings and
// variations, each in range, out of range (a refusal) or malformed (a usage error).
#include "input/sun_readings.h"

#include <gtest/gtest.h>

#include <optional>

namespace ortivo {
namespace {

TEST(Readings, ClockTimes) {
  struct Case {
    const char* text;
    std::optional<double> seconds;
    bool malformed;
  };
  const Case cases[] = {
      {"09:00", 9 * 3600, false},        {"9:05", 9 * 3600 + 300, false},
      {"23:59:59", 86399, false},        {"00:00:00", 0, false},
      {"24:00", std::nullopt, false},    {"12:60", std::nullopt, false},
      {"12:00:60", std::nullopt, false}, {"9", std::nullopt, true},
      {"9:", std::nullopt, true},        {"09:00:00:00", std::nullopt, true},
      {"123:00", std::nullopt, true},    {"09.00", std::nullopt, true},
      {"", std::nullopt, true},          {"-1:00", std::nullopt, true},
  };
  for (const Case& c : cases) {
    const Reading r = ReadClockTime(c.text);
    EXPECT_EQ(r.value, c.seconds) << c.text;
    EXPECT_EQ(r.malformed, c.malformed) << c.text;
  }
}

TEST(Readings, CompassBearingsAndVariations) {
  EXPECT_EQ(ReadCompassBearing("133,2").value, 133.2);
  EXPECT_EQ(ReadCompassBearing("0").value, 0);
  EXPECT_EQ(ReadCompassBearing("360").value, 360);
  EXPECT_FALSE(ReadCompassBearing("360.1").value);
  EXPECT_FALSE(ReadCompassBearing("360.1").malformed);
  EXPECT_FALSE(ReadCompassBearing("-1").malformed);
  EXPECT_FALSE(ReadCompassBearing("-1").value);
  EXPECT_TRUE(ReadCompassBearing("abc").malformed);
  EXPECT_TRUE(ReadCompassBearing("1.2.3").malformed);
  EXPECT_EQ(ReadVariation("5,2E").value, 5.2);
  EXPECT_EQ(ReadVariation("3 W").value, -3);
  EXPECT_EQ(ReadVariation("-3").value, -3);
  EXPECT_EQ(ReadVariation("11В").value, 11);
  EXPECT_EQ(ReadVariation("7З").value, -7);
  EXPECT_TRUE(ReadVariation("-3W").malformed);
  EXPECT_TRUE(ReadVariation("E").malformed);
  EXPECT_FALSE(ReadVariation("181E").value);
  EXPECT_FALSE(ReadVariation("181E").malformed);
}

}  // namespace
}  // namespace ortivo
