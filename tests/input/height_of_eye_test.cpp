// The height of eye as typed: metres with a point or a comma, from 0 to the highest eye, and
// nothing that strtod would take beyond a plain decimal number.
#include "input/height_of_eye.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "precise/horizon.h"

namespace ortivo {
namespace {

struct HeightCase {
  std::string_view text;
  std::optional<double> metres;
};

TEST(HeightOfEye, ReadsPlainDecimalMetresInRange) {
  const HeightCase cases[] = {
      {"0", 0},         {"12", 12},    {"2,5", 2.5},    {"2.5", 2.5},   {".5", 0.5},
      {"3.", 3},        {"1e3", 1000}, {"1E+3", 1000},  {"25e-1", 2.5}, {"-0", 0},
      {"10000", 10000}, {"0012", 12},  {"10000.5", {}}, {"1e5", {}},    {"-1", {}},
      {"-0.5", {}},     {"", {}},      {".", {}},       {"x", {}},      {"12m", {}},
      {" 12", {}},      {"12 ", {}},   {"+12", {}},     {"0x10", {}},   {"inf", {}},
      {"nan", {}},      {"1e", {}},    {"1e+", {}},     {"2,5,1", {}},  {"2.5.1", {}},
      {",", {}},        {"--1", {}},
  };
  for (const HeightCase& c : cases) {
    EXPECT_EQ(ReadHeightOfEye(c.text), c.metres) << '"' << c.text << '"';
  }
}

TEST(HeightOfEye, TheHighestEyeIsTheDipsLimit) {
  EXPECT_EQ(ReadHeightOfEye("10000"), precise::HighestEye);
  EXPECT_EQ(ReadHeightOfEye("10000.000001"), std::nullopt);
}

}  // namespace
}  // namespace ortivo
