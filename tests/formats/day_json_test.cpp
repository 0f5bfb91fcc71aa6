// The JSON day as a writer over the day's model: hand-made days, the keys and values expected
// worked out from the documented format.
#include "formats/day_json.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "present/day_words.h"
#include "tests/present/hand_made_day.h"

namespace ortivo {
namespace {

using test::December15;

// The hand-made events as the record of Moscow on 15 December 2009, its clock 3 hours ahead of UTC.
std::string DayJson(const DayEvents& events, const DayNumbers& numbers) {
  DayRecord record;
  record.date = {15, 12, 2009};
  record.input.latitude = 55.75;
  record.input.longitude = 37 + 37 / 60.0;
  record.input.zone = 3;
  record.input.clockOffset = 3;
  record.numbers = numbers;
  record.events = events;
  record.shownOffset = 3;
  return ortivo::DayJson(record);
}

constexpr char MoscowInput[] =
    "\"input\":{\"civilAltitude\":-6,\"clockOffset\":3,\"date\":\"2009-12-15\",\"latitude\":55.75,"
    "\"longitude\":37.6166666666667,\"summerTime\":0,\"timeZone\":null,\"zone\":3}";

// The hand-made day with its twilights' minutes after the setting and its culmination.
DayEvents ShortWinterDay() {
  DayEvents e = test::OrdinaryDay();
  e.civil.minutesAfterSetting = 47;
  e.nautical.minutesAfterSetting = 95;
  e.astronomical.minutesAfterSetting = 141;
  e.culmination = Culmination{10.97, Transit::Upper};
  return e;
}

TEST(DayJson, AnOrdinaryDayWithEveryFieldInOrder) {
  EXPECT_EQ(
      DayJson(ShortWinterDay(), December15()),
      "{\"astronomical\":{\"allNight\":false,\"begin\":{\"dayOffset\":0,\"hour\":6,"
      "\"iso\":\"2009-12-15T06:32+03:00\",\"minute\":32},\"end\":{\"dayOffset\":0,\"hour\":18,"
      "\"iso\":\"2009-12-15T18:01+03:00\",\"minute\":1},\"length\":46,"
      "\"minutesAfterSetting\":141},\"azimuth\":134.61,"
      "\"civil\":{\"allNight\":false,\"begin\":{\"dayOffset\":0,\"hour\":8,"
      "\"iso\":\"2009-12-15T08:10+03:00\",\"minute\":10},\"end\":{\"dayOffset\":0,\"hour\":16,"
      "\"iso\":\"2009-12-15T16:43+03:00\",\"minute\":43},\"length\":47,"
      "\"minutesAfterSetting\":47},\"culmination\":{\"altitude\":10.97,\"transit\":\"upper\"},"
      "\"dayLength\":{\"hours\":7,\"minutes\":0},\"dayOfYear\":349,\"declination\":-23.28," +
          std::string(MoscowInput) +
          ",\"julianDate\":2455181,\"kind\":\"ordinary\","
          "\"nautical\":{\"allNight\":false,\"begin\":{\"dayOffset\":0,\"hour\":7,"
          "\"iso\":\"2009-12-15T07:18+03:00\",\"minute\":18},\"end\":{\"dayOffset\":0,"
          "\"hour\":17,\"iso\":\"2009-12-15T17:31+03:00\",\"minute\":31},\"length\":48,"
          "\"minutesAfterSetting\":95},\"rise\":{\"dayOffset\":0,\"hour\":8,"
          "\"iso\":\"2009-12-15T08:05+03:00\",\"minute\":5},\"set\":{\"dayOffset\":0,"
          "\"hour\":15,\"iso\":\"2009-12-15T15:56+03:00\",\"minute\":56},"
          "\"transit\":{\"dayOffset\":0,\"hour\":12,\"iso\":\"2009-12-15T12:09+03:00\","
          "\"minute\":9}}");
}

// A twilight that lasts all night has no begin, end, minutes or length; the mirrored times the
// window shows are not events.
TEST(DayJson, TwilightAllNightIsNull) {
  DayEvents e = ShortWinterDay();
  e.nautical = {{13, 30, EventDay::TheDay}, {13, 30, EventDay::TheDay}, -526, 0, true};
  const std::string json = DayJson(e, December15());
  EXPECT_NE(json.find("\"nautical\":{\"allNight\":true,\"begin\":null,\"end\":null,"
                      "\"length\":null,\"minutesAfterSetting\":null}"),
            std::string::npos)
      << json;
}

TEST(DayJson, TimesOnTheDayBeforeAndAfterSaySo) {
  DayEvents e = ShortWinterDay();
  e.rise = {23, 18, EventDay::DayBefore};
  e.civil.end = {1, 4, EventDay::DayAfter};
  const std::string json = DayJson(e, December15());
  EXPECT_NE(json.find("\"rise\":{\"dayOffset\":-1,\"hour\":23,"
                      "\"iso\":\"2009-12-14T23:18+03:00\",\"minute\":18}"),
            std::string::npos)
      << json;
  EXPECT_NE(json.find("\"end\":{\"dayOffset\":1,\"hour\":1,"
                      "\"iso\":\"2009-12-16T01:04+03:00\",\"minute\":4}"),
            std::string::npos)
      << json;
}

TEST(DayJson, APolarNightHasOnlyItsKindAndNumbers) {
  DayEvents e;
  e.kind = DayKind::PolarNight;
  EXPECT_EQ(DayJson(e, December15()),
            "{\"astronomical\":null,\"azimuth\":null,\"civil\":null,\"culmination\":null,"
            "\"dayLength\":null,\"dayOfYear\":349,\"declination\":null," +
                std::string(MoscowInput) +
                ",\"julianDate\":2455181,\"kind\":\"polarNight\",\"nautical\":null,\"rise\":null,"
                "\"set\":null,\"transit\":null}");
}

// Every time's ISO date: digit by digit where it has four digits of year, else as printf writes it.
TEST(DayJson, IsoDatesOfEveryYear) {
  const struct {
    CalendarDate date;
    const char* iso;
  } cases[] = {{{1, 1, 1}, "0001-01-01"},      {{15, 12, 2009}, "2009-12-15"},
               {{31, 12, 9999}, "9999-12-31"}, {{1, 1, 10000}, "10000-01-01"},
               {{5, 3, -1}, "-001-03-05"},     {{7, 100, 2009}, "2009-100-07"}};
  for (const auto& c : cases) EXPECT_EQ(IsoDate(c.date), c.iso);
}

TEST(DayJson, NumbersKeepTheirPointInAGermanLocale) {
  const std::string before = DayJson(ShortWinterDay(), December15());
  ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "locales-all is not installed";
  const std::string german = DayJson(ShortWinterDay(), December15());
  std::setlocale(LC_ALL, "C");
  EXPECT_EQ(german, before);
  EXPECT_NE(german.find("\"declination\":-23.28"), std::string::npos);
}

}  // namespace
}  // namespace ortivo
