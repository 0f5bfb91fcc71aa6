// GeoNames' table of places and the Russian names the page gives them.
#include "cities/place_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cities/geonames_table.h"
#include "cities/russian_names.h"

namespace ortivo {
namespace {

// Two lines as cities500.txt has them (the alternate names cut short).
constexpr char TwoLines[] =
    "577922\tBelomorsk\tBelomorsk\tBelamorsk,Belomorsk,Беламорск,Беломорск,Бєломорськ\t64.52322\t"
    "34.7668\tP\tPPL\tRU\t\t28\t\t\t\t12165\t\t14\tEurope/Moscow\t2019-09-05\n"
    "4031574\tProvideniya\tProvideniya\tPVS,Provideniya,Провидения\t64.42289\t-173."
    "22641\tP\tPPL\tRU"
    "\t\t15\t\t\t\t2536\t\t-9999\tAsia/Anadyr\t2020-11-01\n";

TEST(GeonamesTableTest, ReadsEachLinesPlace) {
  const GeonamesTable table = ParseGeonamesTable(TwoLines);
  ASSERT_EQ(table.badLine, 0);
  ASSERT_EQ(table.records.size(), 2u);
  const GeonamesRecord& provideniya = table.records[1];
  EXPECT_EQ(provideniya.name, "Provideniya");
  EXPECT_EQ(provideniya.asciiName, "Provideniya");
  EXPECT_EQ(provideniya.alternates, (std::vector<std::string>{"PVS", "Provideniya", "Провидения"}));
  EXPECT_DOUBLE_EQ(provideniya.latitude, 64.42289);
  EXPECT_DOUBLE_EQ(provideniya.longitude, -173.22641);
  EXPECT_EQ(provideniya.country, "RU");
  EXPECT_EQ(provideniya.admin1, "15");
  EXPECT_EQ(provideniya.population, 2536u);
  EXPECT_EQ(provideniya.zone, "Asia/Anadyr");
}

TEST(GeonamesTableTest, ALineCutShortOrWithoutANumberIsBad) {
  const std::string good(TwoLines);
  const std::string firstLine = good.substr(0, good.find('\n') + 1);
  struct Case {
    std::string text;
    int badLine;
    std::size_t kept;
  };
  const Case cases[] = {
      {firstLine + "1\tOnly\tfour\tfields\n", 2, 1},
      {firstLine + "\n" +
           "1\tX\tX\t\tnorth\t1\tP\tPPL\tRU\t\t1\t\t\t\t600\t\t1\tEurope/Moscow\td\n",
       3, 1},
      {"1\tX\tX\t\t1\t1\tP\tPPL\tRU\t\t1\t\t\t\tmany\t\t1\tEurope/Moscow\td\n", 1, 0},
      {good, 0, 2},
  };
  for (const Case& c : cases) {
    const GeonamesTable table = ParseGeonamesTable(c.text);
    EXPECT_EQ(table.badLine, c.badLine) << c.text;
    EXPECT_EQ(table.records.size(), c.kept) << c.text;
  }
}

class PlaceNamesTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(names.ok()); }
  RussianNames names;
};

// The alternate names carry Ukrainian, Belarusian, Ossetian and other Cyrillic spellings, no
// tongue named: the Russian one is in the Russian alphabet and reads as the ASCII name.
TEST_F(PlaceNamesTest, TheRussianAlternateName) {
  struct Case {
    std::vector<std::string> alternates;
    const char* ascii;
    const char* russian;
  };
  const Case cases[] = {
      {{"Belamorsk", "Soroka", "Беламорск", "Беломорск", "Бєломорськ", "ベロモルスク"},
       "Belomorsk",
       "Беломорск"},
      {{"IKS", "Tiksi", "Тикси", "Тиксии", "Тіксі", "טיקסי"}, "Tiksi", "Тикси"},
      {{"IAA", "Igarka", "Игаркæ", "Игарка"}, "Igarka", "Игарка"},
      {{"Mezen", "Mezen'", "Мезень"}, "Mezen'", "Мезень"},
      {{"Пиреј", "Пірей", "Пірэй", "Пирей"}, "Piraeus", "Пирей"},
      {{"Пeвек"}, "Pevek", "Певек"},  // a Latin e among Cyrillic letters
      {{"Soldeu"}, "Soldeu", ""},
      {{}, "Nowhere", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RussianAlternate(c.alternates, c.ascii, names), c.russian) << c.ascii;
  }
}

GeonamesRecord Record(const char* name, double latitude, double longitude, const char* admin1,
                      std::vector<std::string> alternates) {
  return GeonamesRecord{name,   name, std::move(alternates), latitude, longitude, "UA",
                        admin1, 1000, "Europe/Kyiv"};
}

// The library's Russian name and region win over the set's where both have the place; a name
// with Ukrainian letters gives way to one Russian spelling, not to a guess between two.
TEST_F(PlaceNamesTest, TheLibrarysNamesFirst) {
  const std::vector<NamedPlace> library = {
      {"UA", "Одесса", 46.47747, 30.73262, "Europe/Kyiv", 1015826, "Одесская область"},
      {"UA", "Здолбунів", 50.5106, 26.25535, "Europe/Kyiv", 25000, "Ровненская область"},
      {"UA", "Глухів", 51.67822, 33.9162, "Europe/Kyiv", 34000, "Сумская область"},
      {"RU", "Где-то", 50.0, 30.0, "Europe/Moscow", 1000, "Не та страна"},
  };
  const std::vector<GeonamesRecord> records = {
      Record("Odesa", 46.47747, 30.73262, "17", {"Odessa", "Одеса", "Одесса"}),
      Record("Zdolbuniv", 50.5106, 26.25535, "19", {"Здолбунов", "Здолбунів"}),
      Record("Hlukhiv", 51.67822, 33.9162, "21", {"Глухив", "Глухов", "Глухів"}),
      Record("Yuzhne", 46.62, 31.1, "17", {"Южне", "Южный"}),
      Record("Zhovten", 46.9, 30.2, "99", {}),
      Record("Somewhere", 50.0, 30.0, "1", {}),        // the library's place of another country
      Record("Near Odesa", 46.5, 30.73262, "17", {}),  // 2.5 km from it: another place
  };
  std::vector<std::string> listed;
  for (const NamedPlace& place : RussianNamedPlaces(records, library, names)) {
    listed.push_back(place.name + " | " + place.region + " | " + place.english);
  }
  EXPECT_EQ(listed, (std::vector<std::string>{
                        "Одесса | Одесская область | Odesa",
                        "Здолбунов | Ровненская область | Zdolbuniv",
                        "Глухів | Сумская область | Hlukhiv",
                        "Южне | Одесская область | Yuzhne",  // the nearest to "Yuzhne"
                        "Zhovten |  | Zhovten",
                        "Somewhere |  | Somewhere",
                        "Near Odesa | Одесская область | Near Odesa",
                    }));
}

}  // namespace
}  // namespace ortivo
