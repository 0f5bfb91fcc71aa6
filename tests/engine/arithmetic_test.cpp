#include "engine/arithmetic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string_view>
#include <vector>

namespace ortivo {
namespace {

// The tables below are worked by hand from the rule each function states.
TEST(RoundHalfEven, TiesGoToTheEvenNeighbour) {
  struct Case {
    double value, rounded;
  };
  for (const Case c : {Case{0.5, 0},
                       {1.5, 2},
                       {2.5, 2},
                       {-0.5, -0},
                       {-1.5, -2},
                       {59.5, 60},
                       {58.5, 58},
                       {23.49, 23},
                       {-2.6, -3}}) {
    EXPECT_EQ(RoundHalfEven(c.value), c.rounded) << c.value;
  }
}

TEST(RoundToDecimals, ScalesRoundsAndScalesBack) {
  EXPECT_EQ(RoundToDecimals(23.305499, 2), 23.31);
  EXPECT_EQ(RoundToDecimals(-23.275, 2),
            -23.28);                           // -2327.5 is not exact in binary; the nearest wins
  EXPECT_EQ(RoundToDecimals(0.125, 2), 0.12);  // an exact tie goes to the even digit
  EXPECT_EQ(RoundToDecimals(55.75, 2), 55.75);
  EXPECT_EQ(RoundToDecimals(59 + 56 / 60.0, 2), 59.93);
}

TEST(ToInt16, RoundsHalfEvenAndRefusesWhatDoesNotFit) {
  EXPECT_EQ(ToInt16(2.5), std::int16_t{2});
  EXPECT_EQ(ToInt16(-12), std::int16_t{-12});
  EXPECT_EQ(ToInt16(32767), std::int16_t{32767});
  EXPECT_EQ(ToInt16(-32768), std::int16_t{-32768});
  EXPECT_EQ(ToInt16(32767.5), std::nullopt);  // rounds to 32768
  EXPECT_EQ(ToInt16(40000), std::nullopt);
  EXPECT_EQ(ToInt16(-32769), std::nullopt);
  EXPECT_EQ(ToInt16(std::numeric_limits<double>::quiet_NaN()), std::nullopt);
  EXPECT_EQ(ToInt16(std::numeric_limits<double>::infinity()), std::nullopt);
}

// Toward minus infinity on both sides of zero: the day of a second before 1970 is day -1.
TEST(FloorDiv, RoundsTowardMinusInfinity) {
  struct Case {
    std::int64_t value, divisor, quotient;
  };
  const Case cases[] = {{7, 2, 3},           {-7, 2, -4},      {-8, 2, -4},     {7, -2, -4},
                        {-7, -2, 3},         {0, 60, 0},       {-1, 86400, -1}, {-86400, 86400, -1},
                        {-86401, 86400, -2}, {86399, 86400, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(FloorDiv(c.value, c.divisor), c.quotient) << c.value << " / " << c.divisor;
  }
}

TEST(TwoDigits, LeadingZeroBelowTen) {
  EXPECT_EQ(TwoDigits(0), "00");
  EXPECT_EQ(TwoDigits(7), "07");
  EXPECT_EQ(TwoDigits(10), "10");
  EXPECT_EQ(TwoDigits(59), "59");
}

// The digits written by hand are printf's "%02d", and so is every value outside 0..99.
TEST(TwoDigits, AsPrintfWritesThem) {
  for (int value = -150; value <= 150; ++value) {
    char printed[16];
    std::snprintf(printed, sizeof printed, "%02d", value);
    EXPECT_EQ(TwoDigits(value), printed);
  }
}

TEST(Val, ReadsTheLeadingNumber) {
  struct Case {
    const char* text;
    double value;
  };
  for (const Case c : {Case{"", 0},
                       {"-", 0},
                       {"1-", 1},
                       {"-12", -12},
                       {"67", 67},
                       {"--", 0},
                       {"-6", -6},
                       {"2.5", 2.5},
                       {"12abc", 12},
                       {"abc", 0},
                       {".5", 0.5},
                       {"-.5", -0.5},
                       {"1e3", 1000},
                       {"1e", 1},
                       {"7-6", 7},
                       {"00", 0},
                       {"999999999999999999999", 1e21},
                       {"1e999", std::numeric_limits<double>::infinity()},
                       {"-1e999", -std::numeric_limits<double>::infinity()},
                       {"1e-400", 0}}) {
    EXPECT_EQ(Val(c.text), c.value) << '"' << c.text << '"';
  }
}

TEST(NumberText, ShortestFormWithTheGivenSeparator) {
  struct Case {
    double value;
    char separator;
    const char* text;
  };
  for (const Case c : {Case{23.31, ',', "23,31"},
                       {23.31, '.', "23.31"},
                       {-0.5, ',', "-0,5"},
                       {-0.5, '.', "-0.5"},
                       {2455181, ',', "2455181"},
                       {0, ',', "0"},
                       {-0.0, ',', "0"},
                       {-7.4, ',', "-7,4"},
                       {55.75, ',', "55,75"},
                       {60, ',', "60"},
                       {-33.87, ',', "-33,87"},
                       {134.61, ',', "134,61"},
                       {37 + 37 / 60.0, '.', "37.6166666666667"},
                       {0.1 + 0.2, '.', "0.3"},
                       {1e20, '.', "100000000000000000000"},
                       {1.5e-7, '.', "0.00000015"}}) {
    EXPECT_EQ(NumberText(c.value, c.separator), c.text) << c.value;
  }
}

// The digits of C's printf "%.15g", the form the numbers have always had, for the values the page
// and the result lines write and for values spread over the range that printf writes without an
// exponent.
// The separator a locale gives, as every face hands it on: one ASCII character as it is, anything
// else (Arabic and Persian «٫», a narrow no-break space, two characters, none) as a period.
TEST(DecimalSeparatorOfText, OneAsciiCharacterOrThePoint) {
  const struct {
    std::string_view given;
    char taken;
  } cases[] = {
      {",", ','}, {".", '.'},  {"\xD9\xAB", '.'} /* U+066B ٫ */, {"\xE2\x80\xAF", '.'},
      {"", '.'},  {",,", '.'}, {"\xC2\xB7", '.'} /* U+00B7 · */, {"'", '\''},
  };
  for (const auto& c : cases) {
    const char taken = DecimalSeparatorOfText(c.given);
    EXPECT_EQ(taken, c.taken) << c.given;
    // The number text then holds no byte of a character cut in two.
    EXPECT_EQ(NumberText(10.97, taken), std::string("10") + taken + "97");
  }
}

TEST(NumberText, FifteenDigitsAsPrintfWritesThem) {
  std::vector<double> values;
  for (int hundredths = -9000; hundredths <= 36000; ++hundredths)
    values.push_back(hundredths / 100.0);
  for (int minutes = 0; minutes < 24 * 60; ++minutes) values.push_back(37 + minutes / 60.0);
  std::uint64_t bits = 0x9E3779B97F4A7C15u;  // a fixed linear congruential sequence of bit patterns
  for (int i = 0; i < 20000; ++i) {
    bits = bits * 6364136223846793005u + 1442695040888963407u;
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    if (std::isfinite(value) && std::fabs(value) >= 1e-4 && std::fabs(value) < 1e15) {
      values.push_back(value);
    }
  }
  for (const double value : values) {
    char printed[64];
    std::snprintf(printed, sizeof printed, "%.15g", value);
    EXPECT_EQ(NumberText(value, '.'), printed) << printed;
  }
}

// The rounded number's text written from its digits is NumberText's of the rounded double: at
// every number of decimals, on the half-way values, for the signs, tiny and huge values, and
// bit patterns of every size.
TEST(RoundedNumberText, IsNumberTextOfTheRoundedValue) {
  std::vector<double> values = {0.0,   -0.0,    0.00004, -0.00004, 0.00005, -0.00005,  0.5,
                                -0.5,  1.5,     2.5,     0.05,     0.15,    359.99995, 1e14,
                                -1e14, 9.99e14, 1e15,    1e300,    -1e300,  1e-300};
  for (int tenThousandths = -20000; tenThousandths <= 20000; tenThousandths += 7) {
    values.push_back(tenThousandths / 1e4);
    values.push_back(tenThousandths / 1e4 + 0.00005);
  }
  std::uint64_t bits = 0x9E3779B97F4A7C15u;  // the bit patterns of the test above
  for (int i = 0; i < 20000; ++i) {
    bits = bits * 6364136223846793005u + 1442695040888963407u;
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    if (std::isfinite(value)) values.push_back(value);
  }
  for (const double value : values) {
    for (int decimals = 0; decimals <= 6; ++decimals) {
      for (const char separator : {'.', ','}) {
        EXPECT_EQ(RoundedNumberText(value, decimals, separator),
                  NumberText(RoundToDecimals(value, decimals), separator))
            << value << " to " << decimals;
      }
    }
  }
}

}  // namespace
}  // namespace ortivo
