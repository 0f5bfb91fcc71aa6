// The cities of libgweather with their Russian names: the message catalog, the locations file
// and how their rows join the zones' principal places.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "cities/cities_page.h"
#include "cities/city_rows.h"
#include "cities/gweather_places.h"
#include "cities/message_catalog.h"
#include "cities/russian_names.h"

namespace ortivo {
namespace {

// A .mo file of the given messages (key: context EOT message), in either byte order.
std::string MoFile(const std::vector<std::pair<std::string, std::string>>& messages,
                   bool bigEndian = false) {
  const auto word = [bigEndian](std::uint32_t value) {
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i) {
      bytes[bigEndian ? 3 - i : i] = static_cast<char>((value >> (8 * i)) & 0xff);
    }
    return bytes;
  };
  const std::uint32_t count = std::uint32_t(messages.size());
  const std::uint32_t originals = 28, translations = originals + 8 * count;
  std::uint32_t strings = translations + 8 * count;
  std::string head = word(0x950412de) + word(0) + word(count) + word(originals) +
                     word(translations) + word(0) + word(0);
  std::string tables[2], data;
  for (int part = 0; part < 2; ++part) {
    for (const auto& message : messages) {
      const std::string& text = part == 0 ? message.first : message.second;
      tables[part] += word(std::uint32_t(text.size())) + word(strings);
      data += text + '\0';
      strings += std::uint32_t(text.size() + 1);
    }
  }
  return head + tables[0] + tables[1] + data;
}

TEST(MessageCatalogTest, TranslatesByMessageAndContextInEitherByteOrder) {
  for (const bool bigEndian : {false, true}) {
    const std::optional<MessageCatalog> catalog = MessageCatalog::Read(MoFile(
        {{"Moscow", "Москва"}, {"City in Idaho\x04Moscow", "Москва (Айдахо)"}, {"Kigali", ""}},
        bigEndian));
    ASSERT_TRUE(catalog.has_value());
    EXPECT_EQ(catalog->translate("Moscow"), "Москва");
    EXPECT_EQ(catalog->translate("Moscow", "City in Idaho"), "Москва (Айдахо)");
    EXPECT_EQ(catalog->translate("Moscow", "City in Utah"), std::nullopt);
    EXPECT_EQ(catalog->translate("Kigali"), std::nullopt);  // an empty translation is none
    EXPECT_EQ(catalog->translate("Paris"), std::nullopt);
  }
}

TEST(MessageCatalogTest, RefusesOtherBytes) {
  EXPECT_FALSE(MessageCatalog::Read("").has_value());
  EXPECT_FALSE(MessageCatalog::Read("not a catalog at all, no").has_value());
  std::string cut = MoFile({{"Moscow", "Москва"}});
  cut.resize(cut.size() - 8);  // a string runs past the end
  EXPECT_FALSE(MessageCatalog::Read(cut).has_value());
}

constexpr char Locations[] = R"(<?xml version="1.0" encoding="utf-8"?>
<gweather format="1.0">
  <region><_name>North America</_name>
    <country><_name>Canada</_name><iso-code>CA</iso-code><tz-hint>America/Toronto</tz-hint>
      <state><_name>Yukon Territory</_name><tz-hint>America/Vancouver</tz-hint>
        <location><name>Dawson</name><code>CYDA</code><coordinates>64.05 -139.13</coordinates></location>
        <city><_name>Dawson</_name><coordinates>64.066667 -139.416667</coordinates></city>
      </state>
      <city><_name msgctxt="City in Ontario">London</_name><coordinates>42.98 -81.25</coordinates></city>
    </country>
    <country><_name>Chile</_name><iso-code>CL</iso-code><tz-hint>America/Santiago</tz-hint>
      <city><_name>Puerto Montt</_name><coordinates>-41.47 -72.94</coordinates></city>
      <city><_name>Hanga Roa</_name><coordinates>-27.15 -109.43</coordinates>
        <tz-hint>Pacific/Easter</tz-hint></city>
    </country>
  </region>
</gweather>
)";

TEST(GweatherPlacesTest, ReadsEachCityWithItsCountryAndNearestHint) {
  const auto places = ReadGweatherCities(Locations);
  ASSERT_TRUE(places.has_value());
  ASSERT_EQ(places->size(), 4u);
  const NamedPlace& dawson = (*places)[0];
  EXPECT_EQ(dawson.country, "CA");
  EXPECT_EQ(dawson.name, "Dawson");
  EXPECT_DOUBLE_EQ(dawson.latitude, 64.066667);
  EXPECT_DOUBLE_EQ(dawson.longitude, -139.416667);
  EXPECT_EQ(dawson.zoneHint, "America/Vancouver");
  EXPECT_FALSE(dawson.hintOfCountry);
  const NamedPlace& london = (*places)[1];
  EXPECT_EQ(london.context, "City in Ontario");
  EXPECT_EQ(london.zoneHint, "America/Toronto");
  EXPECT_TRUE(london.hintOfCountry);
  EXPECT_EQ((*places)[2].zoneHint, "America/Santiago");
  EXPECT_TRUE((*places)[2].hintOfCountry);
  EXPECT_EQ((*places)[3].zoneHint, "Pacific/Easter");  // the city's own
  EXPECT_FALSE((*places)[3].hintOfCountry);
}

TEST(GweatherPlacesTest, RefusesACityWithoutCoordinatesAndOtherText) {
  EXPECT_FALSE(ReadGweatherCities("<gweather><country><iso-code>CA</iso-code><city><_name>X"
                                  "</_name></city></country></gweather>")
                   .has_value());
  EXPECT_FALSE(ReadGweatherCities("not xml").has_value());
  EXPECT_FALSE(ReadGweatherCities("<gweather></gweather>").has_value());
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

TEST_F(NamedRowsTest, CitiesJoinThePrincipalPlacesAndTheWindowTakesEveryRow) {
  std::vector<NamedPlace> places = *ReadGweatherCities(Locations);
  places.push_back({"CA", "Nowhere", "", 95.0, 10.0, "America/Toronto", false});
  const MessageCatalog russian =
      *MessageCatalog::Read(MoFile({{"Dawson", "Доусон"},
                                    {"City in Ontario\x04London", "Лондон"},
                                    {"Puerto Montt", "Пуэрто-Монтт"},
                                    {"Hanga Roa", "Ханга-Роа"},
                                    {"Nowhere", "Нигде"}}));
  const CityRows rows = ReadCityRows(
      "CA\t+6404-13925\tAmerica/Dawson\n"
      "CL\t-3327-07040\tAmerica/Santiago\n"
      "CL\t-2709-10926\tPacific/Easter\n"
      "CL\t-4534-07204\tAmerica/Coyhaique\n"
      "AQ\t-7824+10654\tAntarctica/Vostok\n",
      ORTIVO_ZONEINFO_DIR, names, NamedPlaces{places, russian});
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
  // Hanga Roa is Easter Island's principal place; London's hint is its country's, and Canada
  // keeps one time here; Puerto Montt has only Chile's hint, and Chile keeps several.
  EXPECT_NE(row(rows, "Ханга-Роа"), nullptr);
  EXPECT_EQ(row(rows, "Пуэрто-Монтт"), nullptr);
  const CityRow* london = row(rows, "Лондон");
  ASSERT_NE(london, nullptr);
  EXPECT_EQ(london->entry, (ZoneFieldEntry{-5, 0, 0}));
  EXPECT_EQ(row(rows, "Нигде"), nullptr);
  EXPECT_EQ(rows.withoutZone, 1);
  EXPECT_EQ(rows.withImpossiblePosition, 1);
  EXPECT_EQ(rows.withoutRussianName, 0);
  EXPECT_EQ(rows.rows.size(), 6u);  // five zones, one of them Dawson, and London
  for (const CityRow& each : rows.rows) {
    EXPECT_GE(each.entry.zone, -12) << each.city;
    EXPECT_LE(each.entry.zone, 12) << each.city;
  }
}

TEST_F(NamedRowsTest, ACityWithoutARussianNameIsLeftOut) {
  const std::vector<NamedPlace> places = *ReadGweatherCities(Locations);
  const MessageCatalog russian = *MessageCatalog::Read(MoFile({{"Dawson", "Доусон"}}));
  const CityRows rows = ReadCityRows("", ORTIVO_ZONEINFO_DIR, names, NamedPlaces{places, russian});
  ASSERT_EQ(rows.error, "");
  EXPECT_EQ(rows.withoutRussianName, 3);
  ASSERT_EQ(rows.rows.size(), 1u);
  EXPECT_EQ(rows.rows[0].city, "Доусон");
  EXPECT_EQ(rows.rows[0].zone, "America/Vancouver");  // the hint of its state: no zone of its own
}

// Two cities beside one principal place: the nearer is that place, the other a row of its own on
// the place's time, though its hint is only its country's and the country keeps several times.
TEST_F(NamedRowsTest, TheNearestCityIsThePrincipalPlaceAndItsNeighbourKeepsItsTime) {
  const std::vector<NamedPlace> places = {
      {"RU", "Khimki", "", 55.89, 37.44, "Europe/Moscow", true},
      {"RU", "Moscow", "", 55.752222, 37.615556, "Europe/Moscow", true},
  };
  const MessageCatalog russian =
      *MessageCatalog::Read(MoFile({{"Moscow", "Москва"}, {"Khimki", "Химки"}}));
  const CityRows rows = ReadCityRows(
      "RU\t+554521+0373704\tEurope/Moscow\n"
      "RU\t+4310+13156\tAsia/Vladivostok\n",
      ORTIVO_ZONEINFO_DIR, names, NamedPlaces{places, russian});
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

}  // namespace
}  // namespace ortivo
