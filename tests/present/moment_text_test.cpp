// A date, a time of day and a clock's offset with leading zeros, as the lines and formats write
// them.
#include "present/moment_text.h"

#include <gtest/gtest.h>

namespace ortivo {
namespace {

TEST(MomentText, ClockSecondsWithLeadingZeros) {
  EXPECT_EQ(ClockSecondsText(0), "00:00:00");
  EXPECT_EQ(ClockSecondsText(9 * 3600 + 5 * 60 + 3), "09:05:03");
  EXPECT_EQ(ClockSecondsText(86399), "23:59:59");
}

TEST(MomentText, IsoOffsetsToTheMinute) {
  EXPECT_EQ(IsoOffset(3), "+03:00");
  EXPECT_EQ(IsoOffset(5.5), "+05:30");
  EXPECT_EQ(IsoOffset(-3.5), "-03:30");
  EXPECT_EQ(IsoOffset(0), "+00:00");
  EXPECT_EQ(IsoOffset(-0.0001), "+00:00");  // rounds to no minute: no sign of its own
  EXPECT_EQ(IsoOffset(12.75), "+12:45");
  EXPECT_EQ(IsoOffset(-12), "-12:00");
  EXPECT_EQ(IsoOffsetOfMinutes(-90), "-01:30");
  EXPECT_EQ(IsoOffsetOfMinutes(0), "+00:00");
}

TEST(MomentText, DatesWithLeadingZeros) {
  EXPECT_EQ(PaddedDateText({15, 12, 2009}), "15.12.2009");
  EXPECT_EQ(PaddedDateText({1, 6, 2009}), "01.06.2009");
  EXPECT_EQ(PaddedDateText({9, 9, 999}), "09.09.999");
}

}  // namespace
}  // namespace ortivo
