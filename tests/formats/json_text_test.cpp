// JSON as its readers take it: numbers in the C locale's shortest form, strings escaped.
#include "formats/json_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

namespace ortivo {
namespace {

TEST(JsonText, NumbersAreShortAndWholeNumbersWhole) {
  EXPECT_EQ(JsonNumberText(134.61), "134.61");
  EXPECT_EQ(JsonNumberText(-23.28), "-23.28");
  EXPECT_EQ(JsonNumberText(2000000), "2000000");  // not 2e+06
  EXPECT_EQ(JsonNumberText(2455181), "2455181");
  EXPECT_EQ(JsonNumberText(-0.0), "0");
  EXPECT_EQ(JsonNumberText(0.1 + 0.2), "0.30000000000000004");
  EXPECT_EQ(JsonNumberText(std::nan("")), "null");
}

// The test program runs in the locale of its environment (the suite runs it in ru_RU and de_DE
// too); a comma would make the number two.
TEST(JsonText, NumbersHaveAPointInTheProgramsLocale) {
  const char* locale = std::setlocale(LC_NUMERIC, nullptr);
  SCOPED_TRACE(locale != nullptr ? locale : "");
  EXPECT_EQ(JsonNumberText(10.97), "10.97");
}

TEST(JsonText, StringsAreEscaped) {
  EXPECT_EQ(JsonString("Москва"), "\"Москва\"");
  EXPECT_EQ(JsonString("a\"b\\c\nd\te\x01"), "\"a\\\"b\\\\c\\nd\\te\\u0001\"");
}

TEST(JsonText, MembersInTheOrderAdded) {
  const std::string text = JsonObject()
                               .number("b", 1)
                               .text("a", "x")
                               .boolean("c", false)
                               .null("d")
                               .object("e", JsonObject().number("f", 2.5))
                               .json();
  EXPECT_EQ(text, R"({"b":1,"a":"x","c":false,"d":null,"e":{"f":2.5}})");
  EXPECT_EQ(JsonObject().json(), "{}");
}

}  // namespace
}  // namespace ortivo
