// The cities of a data set with their Russian names: which the page lists and how their rows join
// the zones' principal places.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cities/cities_page.h"
#include "cities/city_rows.h"
#include "cities/page_places.h"
#include "cities/russian_names.h"

namespace ortivo {
namespace {

std::vector<std::string> NamesOf(const std::vector<NamedPlace>& places) {
  std::vector<std::string> names;
  for (const NamedPlace& place : places) names.push_back(place.name);
  return names;
}

TEST(PlacesForPageTest, RussianNamedCitiesThatAreLargeFormerSovietOrTheirCountrysLargest) {
  const std::vector<NamedPlace> cities = {
      {"RU", "Холмск", 47.04, 142.04, "Asia/Sakhalin", 32681},          // small, in Russia
      {"UA", "Ялта", 44.50, 34.17, "Europe/Simferopol", 77003},         // small, former Soviet
      {"NO", "Тромсё", 69.65, 18.96, "Europe/Oslo", 52436},             // small elsewhere
      {"NO", "Осло", 59.91, 10.75, "Europe/Oslo", 580000},              // large
      {"IS", "Акюрейри", 65.68, -18.09, "Atlantic/Reykjavik", 17693},   // small
      {"IS", "Рейкьявик", 64.14, -21.90, "Atlantic/Reykjavik", 99000},  // its country's largest
      {"GM", "Serrekunda", 13.44, -16.68, "Africa/Banjul", 340000},     // no Russian name
      {"MC", "Монако", 43.73, 7.42, "Europe/Monaco", 32965},            // its country's largest
  };
  const PagePlaces page = PlacesForPage(cities);
  EXPECT_EQ(NamesOf(page.places),
            (std::vector<std::string>{"Холмск", "Ялта", "Осло", "Рейкьявик", "Монако"}));
  EXPECT_EQ(page.withoutRussianName, 1);
  EXPECT_EQ(page.smaller, 2);
}

class NamedRowsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(names.ok()); }
  const CityRow* row(const CityRows& rows, const std::string& city) const {
    for (const CityRow& found : rows.rows) {
      if (found.city == city) return &found;
    }
    return nullptr;
  }
  RussianNames names;
};

TEST_F(NamedRowsTest, CitiesJoinThePrincipalPlacesOfTheirZoneAndTheWindowTakesEveryRow) {
  const std::vector<NamedPlace> places = {
      {"CA", "Доусон", 64.066667, -139.416667, "America/Dawson", 1375},
      {"CA", "Лондон", 42.98, -81.25, "America/Toronto", 383822},
      {"CL", "Ханга-Роа", -27.15, -109.43, "Pacific/Easter", 3304},
      {"CA", "Нигде", 95.0, 10.0, "America/Toronto", 1},
      {"CA", "Никогда", 45.0, -75.0, "America/Nowhere", 1},
      // 4 km from the principal place of Simferopol's zone, but in another country.
      {"RU", "Где-то", 44.98, 34.08, "Europe/Moscow", 1},
      // Beside Santiago, with the set's older zone: the principal place's zone counts.
      {"CL", "Сантьяго", -33.45, -70.65, "America/Punta_Arenas", 4837295},
  };
  const CityRows rows = ReadCityRows(
      "CA\t+6404-13925\tAmerica/Dawson\n"
      "CL\t-3327-07040\tAmerica/Santiago\n"
      "CL\t-2709-10926\tPacific/Easter\n"
      "UA\t+4457+03406\tEurope/Simferopol\n"
      "AQ\t-7824+10654\tAntarctica/Vostok\n",
      ORTIVO_ZONEINFO_DIR, names, places);
  ASSERT_EQ(rows.error, "");
  // Dawson is the zone's principal place: one row, named and placed by the city, timed by the
  // zone (-7), which lies too far east of 139 W for the window: -8 and an hour to add.
  const CityRow* dawson = row(rows, "Доусон");
  ASSERT_NE(dawson, nullptr);
  EXPECT_EQ(dawson->zone, "America/Dawson");
  EXPECT_EQ(dawson->coordinates, (FieldCoordinates{{64, 4, 'N'}, {139, 25, 'W'}}));
  EXPECT_EQ(dawson->entry, (ZoneFieldEntry{-8, 60, 0}));
  EXPECT_EQ(ZoneNote(*dawson), "пояс −7: к найденным временам прибавьте 1 ч");
  // Vostok keeps +5 at 106 54 E, too far west for the window: +6 and an hour to take away.
  const CityRow* vostok = row(rows, "Восток");
  ASSERT_NE(vostok, nullptr);
  EXPECT_EQ(vostok->entry, (ZoneFieldEntry{6, -60, 0}));
  EXPECT_EQ(ZoneNote(*vostok), "пояс +5: от найденных времён отнимите 1 ч");
  EXPECT_NE(row(rows, "Ханга-Роа"), nullptr);
  const CityRow* london = row(rows, "Лондон");
  ASSERT_NE(london, nullptr);
  EXPECT_EQ(london->country, "Канада");
  EXPECT_EQ(london->entry, (ZoneFieldEntry{-5, 0, 0}));
  // A city of another country does not take a principal place's row, however near.
  const CityRow* elsewhere = row(rows, "Где-то");
  ASSERT_NE(elsewhere, nullptr);
  EXPECT_EQ(elsewhere->country, "Россия");
  EXPECT_EQ(elsewhere->zone, "Europe/Moscow");
  const CityRow* santiago = row(rows, "Сантьяго");
  ASSERT_NE(santiago, nullptr);
  EXPECT_EQ(santiago->zone, "America/Santiago");
  EXPECT_EQ(row(rows, "Нигде"), nullptr);
  EXPECT_EQ(row(rows, "Никогда"), nullptr);
  EXPECT_EQ(rows.withoutZone, 1);
  EXPECT_EQ(rows.withImpossiblePosition, 1);
  EXPECT_EQ(rows.rows.size(), 7u);  // five zones, three of them cities', London and Где-то
  for (const CityRow& each : rows.rows) {
    EXPECT_GE(each.entry.zone, -12) << each.city;
    EXPECT_LE(each.entry.zone, 12) << each.city;
  }
}

// Two cities beside one principal place: the nearer is that place, the other a row of its own.
TEST_F(NamedRowsTest, TheNearestCityIsThePrincipalPlaceAndItsNeighbourKeepsARow) {
  const std::vector<NamedPlace> places = {
      {"RU", "Химки", 55.89, 37.44, "Europe/Moscow", 259550},
      {"RU", "Москва", 55.752222, 37.615556, "Europe/Moscow", 10381222},
  };
  const CityRows rows = ReadCityRows(
      "RU\t+554521+0373704\tEurope/Moscow\n"
      "RU\t+4310+13156\tAsia/Vladivostok\n",
      ORTIVO_ZONEINFO_DIR, names, places);
  ASSERT_EQ(rows.error, "");
  ASSERT_EQ(rows.rows.size(), 3u);
  const CityRow* moscow = row(rows, "Москва");
  const CityRow* khimki = row(rows, "Химки");
  ASSERT_NE(moscow, nullptr);
  ASSERT_NE(khimki, nullptr);
  EXPECT_EQ(moscow->zone, "Europe/Moscow");
  EXPECT_EQ(moscow->coordinates, (FieldCoordinates{{55, 45, 'N'}, {37, 37, 'E'}}));
  EXPECT_EQ(khimki->zone, "Europe/Moscow");
  EXPECT_EQ(khimki->entry, (ZoneFieldEntry{3, 0, 0}));
  EXPECT_EQ(khimki->coordinates, (FieldCoordinates{{55, 53, 'N'}, {37, 26, 'E'}}));
  EXPECT_EQ(rows.withoutZone, 0);
}

// A city across a border from a principal place, in another country the zone serves, keeps its
// own row: Johor Bahru is no name of Singapore.
TEST_F(NamedRowsTest, ACityOfAnotherCountryTheZoneServesIsNotItsPrincipalPlace) {
  const std::vector<NamedPlace> places = {
      {"MY", "Джохор-Бару", 1.4655, 103.7578, "Asia/Kuala_Lumpur", 802489},
  };
  const CityRows rows =
      ReadCityRows("SG,AQ,MY\t+0117+10351\tAsia/Singapore\n", ORTIVO_ZONEINFO_DIR, names, places);
  ASSERT_EQ(rows.error, "");
  ASSERT_EQ(rows.rows.size(), 2u);
  const CityRow* singapore = row(rows, "Сингапур");
  ASSERT_NE(singapore, nullptr);
  EXPECT_EQ(singapore->country, "Сингапур");
  const CityRow* johor = row(rows, "Джохор-Бару");
  ASSERT_NE(johor, nullptr);
  EXPECT_EQ(johor->country, "Малайзия");
}

// One town listed twice a few hundred metres apart is one row; two towns of one name far apart
// are told apart by their regions; a Latin look-alike letter becomes the Cyrillic one; each row
// has its Latin name for the search, a principal place also its English one.
TEST_F(NamedRowsTest, TwinsSpellingAndLatinNames) {
  const std::vector<NamedPlace> places = {
      {"RU", "Дзержинский", 55.62945, 37.85654, "Europe/Moscow", 41146, "Московская область"},
      {"RU", "Дзержинский", 55.62737, 37.85803, "Europe/Moscow", 47163, "Московская область"},
      {"RU", "Заречный", 53.19, 45.17, "Europe/Moscow", 64000, "Пензенская область"},
      {"RU", "Заречный", 56.81, 61.32, "Asia/Yekaterinburg", 27000, "Свердловская область"},
      {"FR", "Грeнобль", 45.17, 5.72, "Europe/Paris", 158552, "Овернь — Рона — Альпы"},
      {"RU", "Мурманск", 68.97, 33.09, "Europe/Moscow", 319263, "Мурманская область"},
      {"RU", "Москва", 55.752222, 37.615556, "Europe/Moscow", 10381222, "Москва"},
  };
  const CityRows rows =
      ReadCityRows("RU\t+554521+0373704\tEurope/Moscow\n", ORTIVO_ZONEINFO_DIR, names, places);
  ASSERT_EQ(rows.error, "");
  std::vector<std::string> listed;
  for (const CityRow& each : rows.rows) {
    listed.push_back(each.city + (each.namedByRegion ? " (" + each.region + ")" : "") + " | " +
                     each.latin);
  }
  EXPECT_EQ(listed, (std::vector<std::string>{
                        "Дзержинский | Dzerzhinskiy",
                        "Заречный (Свердловская область) | Zarechnyy",  // by zone: Asia/ first
                        "Заречный (Пензенская область) | Zarechnyy",
                        "Москва | Moskva Moscow",
                        "Мурманск | Murmansk",
                        "Гренобль | Grenobl'",
                    }));
  EXPECT_EQ(rows.respelt, 1);
}

}  // namespace
}  // namespace ortivo
