// JSON as its readers take it: numbers in the C locale's shortest form, strings escaped.
#include "formats/json_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "engine/arithmetic.h"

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

// The writer puts a line after what its buffer holds, objects opened and closed in place, the same
// bytes as the object made apart.
TEST(JsonWriter, WritesInPlaceWhatAnObjectWrites) {
  std::string out = "before\n";
  JsonWriter(out)
      .number("a", 1.5)
      .open("b")
      .null("c")
      .open("d")
      .close()
      .boolean("e", true)
      .close()
      .text("f", "Мыс \"Д\"")
      .json("g", {"[", "1,2", "]"})
      .number("hh_an_uncommonly_long_key_of_forty_or_more", 2)
      .close();
  EXPECT_EQ(out,
            "before\n{\"a\":1.5,\"b\":{\"c\":null,\"d\":{},\"e\":true},\"f\":\"Мыс \\\"Д\\\"\","
            "\"g\":[1,2],\"hh_an_uncommonly_long_key_of_forty_or_more\":2}");
  const std::string apart = JsonObject()
                                .number("a", 1.5)
                                .object("b", JsonObject().null("c").object("d", JsonObject()))
                                .json();
  std::string inPlace;
  JsonWriter(inPlace).number("a", 1.5).open("b").null("c").open("d").close().close().close();
  EXPECT_EQ(inPlace, apart);
}

TEST(JsonText, ShownNumbersHaveFifteenDigits) {
  EXPECT_EQ(JsonNumberText(ShownNumber(34.25 - 23.28)), "10.97");
  EXPECT_EQ(JsonNumberText(ShownNumber(37 + 37 / 60.0)), "37.6166666666667");
  EXPECT_EQ(JsonNumberText(ShownNumber(-0.0)), "0");
}

// A shown number is what its fifteen digits read back as, whatever its size and its count of
// digits (decimals of 1 to 17 digits from 1e-7 to 1e17, and sums with a long tail), and its JSON
// characters are that number's.
TEST(JsonText, AShownNumberIsItsFifteenDigitsReadBack) {
  std::mt19937_64 random(1509);
  for (int i = 0; i < 200000; ++i) {
    const int digits = 1 + static_cast<int>(random() % 17);
    const int exponent = -7 + static_cast<int>(random() % 25);
    double value = static_cast<double>(random() % 100000000000000000ULL) *
                   std::pow(10.0, exponent - 17) * std::pow(10.0, 17 - digits);
    value =
        std::trunc(value * std::pow(10.0, digits - exponent)) / std::pow(10.0, digits - exponent);
    if (i % 3 == 0) value += 1.0 / static_cast<double>(1 + random() % 997);
    if (i % 2 == 0) value = -value;
    const std::string text = NumberText(value, '.');
    double read = 0;
    std::from_chars(text.data(), text.data() + text.size(), read);  // in any locale
    ASSERT_EQ(std::bit_cast<std::uint64_t>(ShownNumber(value)), std::bit_cast<std::uint64_t>(read))
        << NumberText(value, '.') << " from " << JsonNumberText(value);
    char chars[JsonNumberRoom];
    ASSERT_EQ(std::string(chars, ShownNumberChars(chars, value)), JsonNumberText(read));
  }
}

}  // namespace
}  // namespace ortivo
