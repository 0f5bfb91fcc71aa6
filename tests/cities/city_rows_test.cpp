#include "cities/city_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cities/cities_page.h"
#include "cities/russian_names.h"

namespace ortivo {
namespace {

class CityRowsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(names.ok()); }
  RussianNames names;
};

TEST_F(CityRowsTest, NamesInRussian) {
  EXPECT_EQ(names.cityName("Europe/Moscow"), "Москва");
  // tzdata's newer spelling, which ICU keeps under Asia/Calcutta.
  EXPECT_EQ(names.cityName("Asia/Kolkata"), "Калькутта");
  EXPECT_EQ(names.cityName("America/Argentina/Buenos_Aires"), "Буэнос-Айрес");
  // A zone ICU does not know keeps the city of its name.
  EXPECT_EQ(names.cityName("America/Nowhere_Town"), "Nowhere Town");
  EXPECT_EQ(names.countryName("CH"), "Швейцария");
  EXPECT_EQ(names.countryName("RU"), "Россия");
}

TEST_F(CityRowsTest, SortsInRussianOrder) {
  // Code point order would put capitals before small letters and Latin before Cyrillic.
  EXPECT_LT(names.compare("о-в Эндербери", "Тарава"), 0);
  EXPECT_LT(names.compare("Мехико", "Ciudad Juarez"), 0);
  EXPECT_LT(names.compare("Ёлкино", "Жуково"), 0);
  EXPECT_LT(names.compare("Еланск", "Ёлкино"), 0);
  // Latin names sort by their transliteration, among the Russian names: Coyhaique as «Цоyхаиqуе».
  EXPECT_LT(names.compare("Ханга-Роа", "Coyhaique"), 0);
  EXPECT_LT(names.compare("Coyhaique", "Чайтен"), 0);
  EXPECT_LT(names.compare("Tikal", "Флорес"), 0);
  EXPECT_EQ(names.compare("Москва", "Москва"), 0);
}

TEST_F(CityRowsTest, ReadsEveryLineSortedByCountryThenCity) {
  const CityRows read = ReadCityRows(
      "RU\t+554521+0373704\tEurope/Moscow\n"
      "IN\t+2232+08822\tAsia/Kolkata\n"
      "RU\t+4310+13156\tAsia/Vladivostok\n"
      "TO\t-210800-1751200\tPacific/Tongatapu\n"
      "CH,DE,LI\t+4723+00832\tEurope/Zurich\n",
      ORTIVO_ZONEINFO_DIR, names);
  ASSERT_EQ(read.error, "");
  std::vector<std::string> order;
  for (const CityRow& row : read.rows) order.push_back(row.country + "/" + row.city);
  EXPECT_EQ(order,
            (std::vector<std::string>{"Индия/Калькутта", "Россия/Владивосток", "Россия/Москва",
                                      "Тонга/Тонгатапу", "Швейцария/Цюрих"}));
  ASSERT_EQ(read.rows.size(), 5u);
  EXPECT_EQ(read.rows[0].offsetMinutes, 330);
  EXPECT_EQ(read.rows[0].entry, (ZoneFieldEntry{5, 30, 0}));
  EXPECT_EQ(read.rows[2].zone, "Europe/Moscow");
  EXPECT_EQ(read.rows[2].coordinates, (FieldCoordinates{{55, 45, 'N'}, {37, 37, 'E'}}));
  EXPECT_EQ(read.rows[2].entry, (ZoneFieldEntry{3, 0, 0}));
  EXPECT_EQ(read.rows[3].entry, (ZoneFieldEntry{-11, 0, 1}));
}

TEST_F(CityRowsTest, FailsOnAZoneWithoutItsFileOrAnUnreadableLine) {
  const CityRows missing =
      ReadCityRows("RU\t+554521+0373704\tEurope/Nowhere\n", ORTIVO_ZONEINFO_DIR, names);
  EXPECT_NE(missing.error.find("Europe/Nowhere"), std::string::npos) << missing.error;
  // A folder where a TZif file should be.
  const CityRows folder = ReadCityRows("RU\t+554521+0373704\tEurope\n", ORTIVO_ZONEINFO_DIR, names);
  EXPECT_NE(folder.error, "");
  const CityRows bad =
      ReadCityRows("# zones\nRU\t+5545\tEurope/Moscow\n", ORTIVO_ZONEINFO_DIR, names);
  EXPECT_EQ(bad.error, "line 2 of the zone table is unreadable");
}

CityRow Row(int offsetMinutes, ZoneFieldEntry entry) {
  return CityRow{"Страна", "Город", "Area/City", {}, offsetMinutes, entry};
}

TEST(ZoneNoteTest, SaysWhatTheFieldCannotHold) {
  EXPECT_EQ(ZoneNote(Row(180, {3, 0, 0})), "");
  EXPECT_EQ(ZoneNote(Row(330, {5, 30, 0})), "пояс +5:30: к найденным временам прибавьте 30 мин");
  EXPECT_EQ(ZoneNote(Row(-210, {-4, 30, 0})), "пояс −3:30: к найденным временам прибавьте 30 мин");
  EXPECT_EQ(ZoneNote(Row(780, {-11, 0, 1})), "пояс +13: дату вводите на день раньше");
  EXPECT_EQ(ZoneNote(Row(765, {-12, 45, 1})),
            "пояс +12:45: дату вводите на день раньше, к найденным временам прибавьте 45 мин");
  EXPECT_EQ(ZoneNote(Row(-660, {13, 0, -1})), "пояс −11: дату вводите на день позже");
  EXPECT_EQ(ZoneNote(Row(305, {5, 5, 0})), "пояс +5:05: к найденным временам прибавьте 5 мин");
  // A zone the window refuses at the place's longitude, moved by whole hours.
  EXPECT_EQ(ZoneNote(Row(-420, {-8, 60, 0})), "пояс −7: к найденным временам прибавьте 1 ч");
  EXPECT_EQ(ZoneNote(Row(300, {6, -60, 0})), "пояс +5: от найденных времён отнимите 1 ч");
  EXPECT_EQ(ZoneNote(Row(-570, {-11, 90, 0})),
            "пояс −9:30: к найденным временам прибавьте 1 ч 30 мин");
}

TEST(CitiesPageTest, EscapesTheNamesAndWritesOneRowEach) {
  CityRow row = Row(180, {3, 0, 0});
  row.country = "Тринидад & Тобаго";
  row.city = "<Порт>";
  row.coordinates = {{10, 39, 'N'}, {61, 31, 'W'}};
  const std::string page = CitiesPageHtml({row, row});
  const std::string expected =
      "<tr><td>Тринидад &amp; Тобаго</td><td>&lt;Порт&gt;</td><td class=\"n\">10</td>"
      "<td class=\"n\">39</td><td class=\"l\">N</td><td class=\"n\">61</td><td class=\"n\">31</td>"
      "<td class=\"l\">W</td><td class=\"n\">3</td><td></td></tr>\n";
  const std::size_t first = page.find(expected);
  ASSERT_NE(first, std::string::npos) << page;
  EXPECT_NE(page.find(expected, first + expected.size()), std::string::npos);
  EXPECT_EQ(page.find("<tr><td>", page.find(expected, first + expected.size()) + 1),
            std::string::npos);
  EXPECT_NE(page.find("<title>Координаты городов</title>"), std::string::npos);
  EXPECT_NE(page.find("<meta charset=\"utf-8\">"), std::string::npos);
}

}  // namespace
}  // namespace ortivo
