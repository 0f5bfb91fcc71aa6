#include "cities/cyrillic_spelling.h"

#include <gtest/gtest.h>

namespace ortivo {
namespace {

struct SpellingCase {
  const char* name;
  const char* spelt;
  bool mixedBefore;
};

// The data set's «Грeнобль» has a Latin e; words of Latin letters alone stay as they are.
constexpr SpellingCase Cases[] = {
    {"Грeнобль", "Гренобль", true},
    {"Гренобль", "Гренобль", false},
    {"MOCKBA", "MOCKBA", false},
    {"Аксу (Pavlodarskaya Oblast’)", "Аксу (Pavlodarskaya Oblast’)", false},
    {"Сaнкт-Пeтербург", "Санкт-Петербург", true},
    {"Ciudad Juarez", "Ciudad Juarez", false},
    {"Пхеньянg", "Пхеньянg", true},  // g has no Cyrillic twin: still mixed
};

TEST(CyrillicSpellingTest, LatinTwinsBecomeCyrillicInCyrillicWords) {
  for (const SpellingCase& c : Cases) {
    EXPECT_EQ(MixesScripts(c.name), c.mixedBefore) << c.name;
    EXPECT_EQ(WithCyrillicTwins(c.name), c.spelt) << c.name;
  }
  EXPECT_TRUE(MixesScripts(WithCyrillicTwins("Пхеньянg")));
  EXPECT_FALSE(MixesScripts(WithCyrillicTwins("Сaнкт-Пeтербург")));
}

// A Russian spelling among the alternate names: Ukrainian, Belarusian, Serbian and Ossetian
// letters, Latin letters and marks other than a space, a hyphen or a dot are not Russian.
TEST(CyrillicSpellingTest, RussianSpellings) {
  struct Case {
    const char* name;
    bool russian;
    bool otherCyrillic;
  };
  constexpr Case cases[] = {
      {"Беломорск", true, false}, {"Санкт-Петербург", true, false},
      {"Ёлкино 2", true, false},  {"Бєломорськ", false, true},
      {"Пірей", false, true},     {"Глухіў", false, true},
      {"Пиреј", false, true},     {"Игаркæ", false, false},
      {"Tiksi", false, false},    {"Кот-д’Ивуар", false, false},
      {"", false, false},         {"- 1.", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsRussianSpelling(c.name), c.russian) << c.name;
    EXPECT_EQ(HasOtherCyrillicLetter(c.name), c.otherCyrillic) << c.name;
  }
}

}  // namespace
}  // namespace ortivo
