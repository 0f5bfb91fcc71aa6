#include "precise/delta_t.h"

#include <gtest/gtest.h>

namespace ortivo::precise {
namespace {

// Delta T at the start of each year as the Astronomical Almanac tabulates it from observations
// (section K): the polynomials follow it within half a second.
struct MeasuredDeltaT {
  double year;
  double seconds;
};
inline constexpr MeasuredDeltaT Measured[] = {
    {1900, -2.72}, {1920, 21.16}, {1940, 24.35}, {1960, 33.15}, {1980, 50.54}, {2000, 63.83},
};
inline constexpr double MeasuredTolerance = 0.5;  // seconds

TEST(DeltaT, FollowsTheMeasuredValues) {
  for (const MeasuredDeltaT& m : Measured) {
    EXPECT_NEAR(DeltaTSeconds(m.year), m.seconds, MeasuredTolerance) << m.year;
  }
}

// Each polynomial meets the next at the year where one hands over to the other: a wrong
// coefficient would leave a step there.
TEST(DeltaT, EverySpanMeetsTheNext) {
  constexpr double Edges[] = {-500, 500,  1600, 1700, 1800, 1860, 1900,
                              1920, 1941, 1961, 1986, 2005, 2050, 2150};
  constexpr double JustBefore = 1e-9;  // years
  constexpr double Step = 0.3;         // seconds
  for (double edge : Edges) {
    EXPECT_NEAR(DeltaTSeconds(edge - JustBefore), DeltaTSeconds(edge), Step) << edge;
  }
}

TEST(DeltaT, FarFromTheTablesFollowsTheParabola) {
  EXPECT_DOUBLE_EQ(DeltaTSeconds(-1000), -20 + 32 * 28.2 * 28.2);
  EXPECT_DOUBLE_EQ(DeltaTSeconds(3000), -20 + 32 * 11.8 * 11.8);
}

TEST(DeltaT, IsReadAtTheMiddleOfTheMonth) {
  EXPECT_DOUBLE_EQ(MidMonthYear(2009, 1), 2009 + 0.5 / 12);
  EXPECT_DOUBLE_EQ(MidMonthYear(2009, 12), 2009 + 11.5 / 12);
}

}  // namespace
}  // namespace ortivo::precise
