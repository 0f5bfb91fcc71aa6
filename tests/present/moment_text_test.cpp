// A date and a time of day with leading zeros, as the Sun's lines write them.
#include "present/moment_text.h"

#include <gtest/gtest.h>

namespace ortivo {
namespace {

TEST(MomentText, ClockSecondsWithLeadingZeros) {
  EXPECT_EQ(ClockSecondsText(0), "00:00:00");
  EXPECT_EQ(ClockSecondsText(9 * 3600 + 5 * 60 + 3), "09:05:03");
  EXPECT_EQ(ClockSecondsText(86399), "23:59:59");
}

TEST(MomentText, DatesWithLeadingZeros) {
  EXPECT_EQ(PaddedDateText({15, 12, 2009}), "15.12.2009");
  EXPECT_EQ(PaddedDateText({1, 6, 2009}), "01.06.2009");
  EXPECT_EQ(PaddedDateText({9, 9, 999}), "09.09.999");
}

}  // namespace
}  // namespace ortivo
