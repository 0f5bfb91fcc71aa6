// What a message shows of a value given: printable UTF-8 as it is, everything a terminal would
// obey or could not show escaped.
#include "cli/options/shown_text.h"

#include <gtest/gtest.h>

namespace ortivo {
namespace {

struct ShownCase {
  const char* given;
  const char* shown;
};

const ShownCase Cases[] = {
    {"55:45N", "55:45N"},
    {"55°45′N", "55°45′N"},
    {"Москва", "Москва"},
    {"\x1b[2J", "\\x1B[2J"},
    {"a\nb\tc\r", "a\\x0Ab\\x09c\\x0D"},
    {"\x7f", "\\x7F"},
    {"\xc2\x9b"
     "31m",
     "\\xC2\\x9B31m"},         // the C1 control sequence introducer
    {"\xc2\xa0", "\xc2\xa0"},  // a no-break space is printable
    {"\xff.csv", "\\xFF.csv"},
    {"\xc0\xaf", "\\xC0\\xAF"},           // an overlong form
    {"\xed\xa0\x80", "\\xED\\xA0\\x80"},  // a surrogate
    {"\xe2\x82", "\\xE2\\x82"},           // cut short
    {"\xf0\x9f\x8c\x85", "\xf0\x9f\x8c\x85"},
    // The characters that reorder a line or break it though a terminal prints nothing of them:
    // the right-to-left override, the isolates, the marks, the line and paragraph separators.
    {"A\xe2\x80\xae"
     "B",
     "A\\xE2\\x80\\xAEB"},
    {"\xe2\x80\xaa\xe2\x80\xab\xe2\x80\xac\xe2\x80\xad",
     "\\xE2\\x80\\xAA\\xE2\\x80\\xAB\\xE2\\x80\\xAC\\xE2\\x80\\xAD"},
    {"\xe2\x81\xa6\xe2\x81\xa9", "\\xE2\\x81\\xA6\\xE2\\x81\\xA9"},
    {"\xe2\x80\x8e\xe2\x80\x8f\xd8\x9c", "\\xE2\\x80\\x8E\\xE2\\x80\\x8F\\xD8\\x9C"},
    {"a\xe2\x80\xa8"
     "b\xe2\x80\xa9",
     "a\\xE2\\x80\\xA8b\\xE2\\x80\\xA9"},
    // A joiner, a narrow no-break space, a word joiner: printed as they are.
    {"\xe2\x80\x8d\xe2\x80\xaf\xe2\x81\xa0", "\xe2\x80\x8d\xe2\x80\xaf\xe2\x81\xa0"},
};

TEST(ShownText, EscapesWhatATerminalWouldObey) {
  for (const ShownCase& c : Cases) EXPECT_EQ(ShownText(c.given), c.shown) << c.shown;
}

// A refused value is quoted by its first 40 characters, never cut inside a character.
TEST(ShownValue, QuotesTheFirstFortyCharactersOfAValue) {
  const std::string forty(40, '5');
  EXPECT_EQ(ShownValue(forty), forty);
  EXPECT_EQ(ShownValue(forty + "5"), forty + "…");
  EXPECT_EQ(ShownValue(std::string(100000, '5')), forty + "…");
  std::string cyrillic;
  for (int i = 0; i < 41; ++i) cyrillic += "ж";
  EXPECT_EQ(ShownValue(cyrillic), cyrillic.substr(0, 80) + "…");
  EXPECT_EQ(ShownValue("\x1b[2J"), "\\x1B[2J");
}

}  // namespace
}  // namespace ortivo
