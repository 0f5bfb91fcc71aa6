// The sight's lines for every face: a worked sight line by line, the noon sight, the warnings and
// refusals, the readings of the observer's texts, and the page's panel.
#include "present/sight_lines.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ortivo {
namespace {

SightObservation MoscowMorning() {
  SightObservation o;
  o.year = 2009;
  o.month = 12;
  o.day = 15;
  o.seconds = 12 * 3600.0;
  o.clockOffset = 3;
  o.sextantAltitude = 10.5;
  o.indexCorrection = -1.2;
  o.horizon = {.heightOfEye = 12, .temperature = -5, .pressure = 1030};
  return o;
}

SightRequest MoscowRequest(SightObservation o) {
  SightRequest r;
  r.dr = {55.75, 37 + 37.0 / 60};
  r.sights = {o};
  return r;
}

bool HasLine(const SightAnswer& a, const std::string& line) {
  return std::find(a.lines.begin(), a.lines.end(), line) != a.lines.end();
}

TEST(SightLines, AWorkedSightShowsEveryCorrectionInTheWorkbooksOrder) {
  const SightAnswer a = AnswerSight(MoscowRequest(MoscowMorning()), ',');
  ASSERT_FALSE(a.error) << *a.error;
  const std::vector<std::string> expected = {
      "Счислимое место: 55°45,0′ N, 37°37,0′ E",
      "Время: 15.12.2009 12:00:00 (UTC+3), всемирное 15.12.2009 09:00:00",
      "Гринвичский часовой угол: 316°12,8′",
      "Склонение: 23°16,8′ S",
      "Высота по секстану Hs: 10°30,0′ (нижний край)",
      "Поправка индекса i: -1,2′",
      "Наклонение горизонта d: -6,1′ (высота глаза 12 м)",
      "Видимая высота Ha: 10°22,7′",
      "Рефракция R: -5,6′ (по Беннету 5,2′ × 1,077 при -5 °C и 1030 гПа)",
      "Полудиаметр SD: +16,2′",
      "Параллакс p: +0,1′ (горизонтальный 0,1′)",
      "Наблюденная высота Ho: 10°33,5′",
      "Счислимая высота Hc: 10°47,7′ (из 55°45,0′ N, 37°37,0′ E)",
      "Азимут Солнца Zn: 174,2°",
      "Перенос n = Ho − Hc: 14,2 мили от Солнца",
      "Определяющая точка: 55°59,1′ N, 37°34,5′ E",
      "Линия положения: 84,2° — 264,2°",
  };
  EXPECT_EQ(a.lines, expected);
  EXPECT_EQ(a.interceptLine, "Перенос: 14,2 мили от Солнца");
  EXPECT_TRUE(a.warnings.empty());
}

TEST(SightLines, TheNoonSightGivesTheLatitudeAndTheMeridianPassage) {
  SightObservation o = MoscowMorning();
  o.seconds.reset();
  o.sextantAltitude = 11;
  SightRequest r = MoscowRequest(o);
  r.noon = true;
  const SightAnswer a = AnswerSight(r, '.');
  ASSERT_FALSE(a.error) << *a.error;
  EXPECT_TRUE(HasLine(a, "Кульминация Солнца на долготе места: 12:24:41 (UTC+3)"));
  EXPECT_TRUE(HasLine(a, "Время: 15.12.2009 12:24:41 (UTC+3), всемирное 15.12.2009 09:24:41"));
  EXPECT_TRUE(HasLine(a, "Зенитное расстояние z = 90° − Ho: 78°56.3′ (Солнце к S)"));
  EXPECT_EQ(a.interceptLine, "Широта по полуденной высоте: 55°39.4′ N");
  EXPECT_TRUE(HasLine(a, "От счислимой широты: 5.6′ к S"));
  ASSERT_TRUE(a.noon);
  EXPECT_TRUE(a.noon->sunSouth);
  // A time given far from the passage is no meridian altitude: said, and computed.
  r.sights.front().seconds = 11 * 3600.0;
  const SightAnswer early = AnswerSight(r, '.');
  ASSERT_FALSE(early.error);
  EXPECT_TRUE(HasLine(early,
                      "Внимание: время наблюдения дальше 10 минут от кульминации: высота "
                      "не меридианная"));
}

TEST(SightLines, WarningsAreSaidAndTheSightStillComputed) {
  struct Case {
    const char* name;
    double hs;
    double seconds;
    const char* warning;
  };
  const Case cases[] = {
      {"a low sun", 3.5, (15 * 60 + 10) * 60,
       "Внимание: высота Ho ниже 5°, рефракция у горизонта неустойчива: линия ненадежна"},
      {"a DR far off", 9.5, 12 * 3600,
       "Внимание: перенос больше 30 миль: счислимое место далеко, линию лучше рассчитать заново "
       "от определяющей точки"},
  };
  for (const Case& c : cases) {
    SightObservation o = MoscowMorning();
    o.sextantAltitude = c.hs;
    o.seconds = c.seconds;
    const SightAnswer a = AnswerSight(MoscowRequest(o), ',');
    ASSERT_FALSE(a.error) << c.name << ": " << *a.error;
    EXPECT_EQ(a.warnings, std::vector<std::string>{c.warning}) << c.name;
    EXPECT_EQ(a.lines.back(), c.warning) << c.name;
  }
}

TEST(SightLines, ImpossibleSightsAreRefusedWithTheirReason) {
  struct Case {
    const char* name;
    void (*change)(SightRequest&);
    const char* error;
  };
  const Case cases[] = {
      {"the Sun below the horizon at night",
       [](SightRequest& r) { r.sights[0].seconds = 2 * 3600.0; },
       "Солнце в этот момент под горизонтом счислимого места: такой высоты нет!"},
      {"a sextant altitude over 90", [](SightRequest& r) { r.sights[0].sextantAltitude = 91; },
       "Высота по секстану должна быть от 0° до 90° (например 23:45,6)!"},
      {"an apparent altitude under the horizon",
       [](SightRequest& r) {
         r.sights[0].sextantAltitude = 0.1;
         r.sights[0].horizon.heightOfEye = 1500;
       },
       "Видимая высота Ha ниже горизонта: проверьте высоту по секстану и высоту глаза!"},
      {"an index correction of a sextant to adjust",
       [](SightRequest& r) { r.sights[0].indexCorrection = 12; },
       "Поправка индекса должна быть от -10′ до 10′!"},
      {"air out of the tables", [](SightRequest& r) { r.sights[0].horizon.pressure = 700; },
       "Давление должно быть от 850 до 1100 гПа!"},
      {"a speed of no ship", [](SightRequest& r) { r.run.speed = 80; },
       "Курс должен быть от 0 до 360°, скорость от 0 до 60 узлов!"},
      {"no sight", [](SightRequest& r) { r.sights.clear(); }, "Нет ни одного наблюдения!"},
      {"sights out of order",
       [](SightRequest& r) {
         r.sights.push_back(r.sights[0]);
         r.sights[1].seconds = 11 * 3600.0;
       },
       "Наблюдения должны идти по порядку времени!"},
      {"two sights of one moment", [](SightRequest& r) { r.sights.push_back(r.sights[0]); },
       "Линии положения почти параллельны: обсервации нет!"},
  };
  for (const Case& c : cases) {
    SightRequest r = MoscowRequest(MoscowMorning());
    c.change(r);
    const SightAnswer a = AnswerSight(r, ',');
    ASSERT_TRUE(a.error) << c.name;
    EXPECT_EQ(*a.error, c.error) << c.name;
    EXPECT_TRUE(a.lines.empty()) << c.name;
  }
}

TEST(SightReadings, TheSextantAltitudeInEveryWrittenForm) {
  struct Case {
    const char* text;
    std::optional<double> degrees;
    bool malformed;
  };
  const Case cases[] = {
      {"23:45.6", 23.76, false},
      {"23:45,6", 23.76, false},
      {"23°45,6′", 23.76, false},
      {"23°45.6'", 23.76, false},
      {"23 45,6", 23.76, false},
      {" 23.76 ", 23.76, false},
      {"0", 0, false},
      {"90", 90, false},
      {"5:03", 5.05, false},
      {"23:60", std::nullopt, false},
      {"90:00.1", std::nullopt, false},
      {"-1", std::nullopt, false},
      {"", std::nullopt, true},
      {"23:4x", std::nullopt, true},
      {"abc", std::nullopt, true},
      {":45", std::nullopt, true},
      {"23:-5", std::nullopt, true},
  };
  for (const Case& c : cases) {
    const Reading r = ReadSextantAltitude(c.text);
    EXPECT_EQ(r.malformed, c.malformed) << c.text;
    ASSERT_EQ(r.value.has_value(), c.degrees.has_value()) << c.text;
    if (c.degrees) {
      EXPECT_NEAR(*r.value, *c.degrees, 1e-12) << c.text;
    }
  }
  EXPECT_EQ(ReadLimb("lower"), precise::Limb::Lower);
  EXPECT_EQ(ReadLimb("upper"), precise::Limb::Upper);
  EXPECT_EQ(ReadLimb("centre"), precise::Limb::Centre);
  EXPECT_FALSE(ReadLimb("middle"));
  EXPECT_FALSE(ReadIndexCorrection("10.5").value);
  EXPECT_FALSE(ReadIndexCorrection("10.5").malformed);
  EXPECT_TRUE(ReadAirTemperature("warm").malformed);
  EXPECT_EQ(ReadAirPressure("1013,5").value, 1013.5);
}

TEST(SightPanel, ThePanelsFieldsGiveTheSameLinesAsTheRequest) {
  ObserverInput input;
  input.day = 15;
  input.month = 12;
  input.year = 2009;
  input.latitude = 55.75;
  input.longitude = 37 + 37.0 / 60;
  input.clockOffset = 3;
  const SightPanelFields fields{.time = "12:00",
                                .altitude = "10°30,0′",
                                .limb = "lower",
                                .indexCorrection = "-1,2",
                                .height = "12",
                                .temperature = "-5",
                                .pressure = "1030",
                                .noon = false};
  const SightAnswer panel = AnswerSightPanel(input, fields, ',');
  ASSERT_FALSE(panel.error) << *panel.error;
  EXPECT_EQ(panel.lines, AnswerSight(MoscowRequest(MoscowMorning()), ',').lines);

  struct Refusal {
    SightPanelFields fields;
    const char* error;
  };
  const Refusal refusals[] = {
      {{.time = "", .altitude = "10:30"},
       "Такого времени нет: часы от 0 до 23, минуты и секунды от 0 до 59!"},
      {{.time = "12:00", .altitude = "высоко"},
       "Высота по секстану должна быть от 0° до 90° (например 23:45,6)!"},
      {{.time = "12:00", .altitude = "10:30", .limb = "middle"},
       "Край Солнца: lower, upper или centre!"},
      {{.time = "12:00", .altitude = "10:30", .temperature = "99"},
       "Температура воздуха должна быть от -60 до +60 °C!"},
  };
  for (const Refusal& r : refusals) {
    const SightAnswer a = AnswerSightPanel(input, r.fields, ',');
    ASSERT_TRUE(a.error) << r.error;
    EXPECT_EQ(*a.error, r.error);
  }
  // At the noon sight an empty time is the meridian passage.
  const SightAnswer noon =
      AnswerSightPanel(input, {.time = "", .altitude = "11:00", .height = "12", .noon = true}, ',');
  ASSERT_FALSE(noon.error) << *noon.error;
  EXPECT_EQ(noon.interceptLine.rfind("Широта по полуденной высоте: ", 0), 0u);
}

}  // namespace
}  // namespace ortivo
