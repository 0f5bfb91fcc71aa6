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
};

TEST(ShownText, EscapesWhatATerminalWouldObey) {
  for (const ShownCase& c : Cases) EXPECT_EQ(ShownText(c.given), c.shown) << c.shown;
}

}  // namespace
}  // namespace ortivo
