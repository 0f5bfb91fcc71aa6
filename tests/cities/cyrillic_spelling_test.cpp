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

}  // namespace
}  // namespace ortivo
