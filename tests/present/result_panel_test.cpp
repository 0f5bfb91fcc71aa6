// The texts, tool tip and pictures of the result panel for each kind of day, without a window.
#include "present/result_panel.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>

#include "present/window_layout.h"
#include "tests/present/hand_made_day.h"

namespace ortivo {
namespace {

// Expected values: worked out by hand from the documented line formats for the hand-made days
// (tests/present/hand_made_day.h), not taken from the program's output.
using test::December15;
using test::OrdinaryDay;

std::map<Picture, bool> Pictures(const ResultPanel& panel) {
  std::map<Picture, bool> shown;
  for (const PictureVisibility& p : panel.pictures) shown[p.picture] = p.visible;
  return shown;
}

const std::map<Picture, bool> AllHidden = {{Picture::DayBanner, false},
                                           {Picture::NightBanner, false},
                                           {Picture::TwilightPenguins, false},
                                           {Picture::ReportButton, false},
                                           {Picture::ReportInactive, false}};

TEST(ResultPanelTest, OrdinaryDayWritesEveryLine) {
  const ResultPanel panel = ComposeResultPanel(OrdinaryDay(), December15(), ',');
  const std::map<ResultLine, std::string> expected = {
      {ResultLine::Rising, "Восход солнца в 8 час 05 мин"},
      {ResultLine::Setting, "Заход солнца в 15 час 56 мин"},
      {ResultLine::DayLength, "Долгота дня 7 час 00 мин"},
      {ResultLine::Transit, "Кульминация в 12 час 09 мин"},
      {ResultLine::Declination, "Склонение Солнца -23,28 град"},
      {ResultLine::Azimuth, "Азимут восхода N 134,61 град E"},
      {ResultLine::JulianDate, "Юлианская дата 2455181 ( 349 )"},
      {ResultLine::CivilBegin, "Начало гражданских сумерек в 8 час 10 мин"},
      {ResultLine::CivilEnd, "Конец гражданских сумерек в 16 час 43 мин"},
      {ResultLine::NauticalBegin, "Начало навигационных сумерек в 7 час 18 мин"},
      {ResultLine::NauticalEnd, "Конец навигационных сумерек в 17 час 31 мин"},
      {ResultLine::AstronomicalBegin, "Начало астрономических сумерек в 6 час 32 мин"},
      {ResultLine::AstronomicalEnd, "Конец астрономических сумерек в 18 час 01 мин"},
      {ResultLine::TwilightLengths, "Продолжительность сумерек  47 / 48 / 46"},
  };
  for (const auto& [line, text] : expected)
    EXPECT_EQ(panel.line(line), text) << LayoutOf(line).name;
  EXPECT_EQ(panel.twilightToolTip, std::string(ThreeLengthsToolTip));
  EXPECT_EQ(Pictures(panel), AllHidden);
}

TEST(ResultPanelTest, NumbersTakeTheGivenSeparator) {
  const ResultPanel panel = ComposeResultPanel(OrdinaryDay(), December15(), '.');
  EXPECT_EQ(panel.line(ResultLine::Declination), "Склонение Солнца -23.28 град");
  EXPECT_EQ(panel.line(ResultLine::Azimuth), "Азимут восхода N 134.61 град E");
}

TEST(ResultPanelTest, HoursAreNeverPadded) {
  DayEvents day = OrdinaryDay();
  day.rise.hour = 0, day.rise.minute = 0;
  day.set.hour = 23, day.set.minute = 10;
  const ResultPanel panel = ComposeResultPanel(day, December15(), ',');
  EXPECT_EQ(panel.line(ResultLine::Rising), "Восход солнца в 0 час 00 мин");
  EXPECT_EQ(panel.line(ResultLine::Setting), "Заход солнца в 23 час 10 мин");
}

TEST(ResultPanelTest, NoAstronomicalLengthShowsTwoLengthsAndTheirToolTip) {
  for (const double astronomical : {0.0, -600.0}) {
    DayEvents day = OrdinaryDay();
    day.astronomical.length = astronomical;
    const ResultPanel panel = ComposeResultPanel(day, December15(), ',');
    EXPECT_EQ(panel.line(ResultLine::TwilightLengths), "Продолжительность сумерек  47 / 48");
    EXPECT_EQ(panel.twilightToolTip, std::string(TwoLengthsToolTip));
  }
}

TEST(ResultPanelTest, AstronomicalTwilightAllNight) {
  DayEvents day = OrdinaryDay();
  day.astronomical.minutesAfterSetting = -61;
  day.astronomical.allNight = true;
  const ResultPanel panel = ComposeResultPanel(day, December15(), ',');
  EXPECT_EQ(panel.line(ResultLine::AstronomicalBegin), "Астрономические сумерки всю ночь!");
  EXPECT_EQ(panel.line(ResultLine::AstronomicalEnd), " ");
  EXPECT_EQ(panel.line(ResultLine::NauticalEnd), "Конец навигационных сумерек в 17 час 31 мин");
}

// The panel names the astronomical twilight all night only when its limit is missed by more than
// an hour; up to an hour it still shows the times.
TEST(ResultPanelTest, AstronomicalLimitMissedByAnHourStillShowsTheTimes) {
  DayEvents day = OrdinaryDay();
  day.astronomical.minutesAfterSetting = -60;
  day.astronomical.allNight = true;
  const ResultPanel panel = ComposeResultPanel(day, December15(), ',');
  EXPECT_EQ(panel.line(ResultLine::AstronomicalBegin),
            "Начало астрономических сумерек в 6 час 32 мин");
  EXPECT_EQ(panel.line(ResultLine::AstronomicalEnd),
            "Конец астрономических сумерек в 18 час 01 мин");
}

TEST(ResultPanelTest, NauticalTwilightAllNightLeavesTheCivilLengthAlone) {
  DayEvents day = OrdinaryDay();
  day.astronomical.minutesAfterSetting = -526;
  day.astronomical.allNight = true;
  day.nautical.allNight = true;
  day.astronomical.length = 0;
  const ResultPanel panel = ComposeResultPanel(day, December15(), ',');
  EXPECT_EQ(panel.line(ResultLine::TwilightLengths), "Продолжительность сумерек  47");
  EXPECT_EQ(panel.twilightToolTip, std::string(OneLengthToolTip));
  EXPECT_EQ(panel.line(ResultLine::NauticalBegin), "Навигационные сумерки всю ночь !");
  EXPECT_EQ(panel.line(ResultLine::NauticalEnd), "");
  EXPECT_EQ(panel.line(ResultLine::AstronomicalBegin), "");
  EXPECT_EQ(panel.line(ResultLine::AstronomicalEnd), " ");
  EXPECT_EQ(panel.line(ResultLine::CivilEnd), "Конец гражданских сумерек в 16 час 43 мин");
  EXPECT_EQ(Pictures(panel), AllHidden);
}

struct TwilightKindCase {
  const char* name;
  DayKind kind;
  const char* text;
};

// Test names and failure output carry the case name, not the bytes of the case.
void PrintTo(const TwilightKindCase& testCase, std::ostream* os) { *os << testCase.name; }

class TwilightKindTest : public ::testing::TestWithParam<TwilightKindCase> {};

TEST_P(TwilightKindTest, NamesTheCaseKeepsTheSunLinesAndShowsThePenguins) {
  DayEvents day = OrdinaryDay();
  day.kind = GetParam().kind;
  day.nautical.allNight = true;
  const ResultPanel panel = ComposeResultPanel(day, December15(), ',');
  EXPECT_EQ(panel.line(ResultLine::CivilBegin), GetParam().text);
  for (const ResultLine emptied :
       {ResultLine::CivilEnd, ResultLine::NauticalBegin, ResultLine::NauticalEnd,
        ResultLine::AstronomicalBegin, ResultLine::AstronomicalEnd, ResultLine::TwilightLengths}) {
    EXPECT_EQ(panel.line(emptied), "") << LayoutOf(emptied).name;
  }
  EXPECT_EQ(panel.line(ResultLine::Rising), "Восход солнца в 8 час 05 мин");
  EXPECT_EQ(panel.line(ResultLine::JulianDate), "Юлианская дата 2455181 ( 349 )");
  EXPECT_EQ(panel.line(ResultLine::Azimuth), "Азимут восхода N 134,61 град E");
  // The tool tip is the last one written, though its line is empty.
  EXPECT_EQ(panel.twilightToolTip, std::string(OneLengthToolTip));
  EXPECT_EQ(Pictures(panel), (std::map<Picture, bool>{{Picture::DayBanner, false},
                                                      {Picture::NightBanner, false},
                                                      {Picture::TwilightPenguins, true},
                                                      {Picture::ReportButton, false},
                                                      {Picture::ReportInactive, true}}));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TwilightKindTest,
    ::testing::Values(TwilightKindCase{"TwilightNight", DayKind::TwilightNight, "Сумеречная ночь!"},
                      TwilightKindCase{"WhiteTwilightDay", DayKind::WhiteTwilightDay,
                                       "Белый сумеречный день!"},
                      TwilightKindCase{"WhiteNights", DayKind::WhiteNights, "Белые ночи!"},
                      TwilightKindCase{"TwilightDay", DayKind::TwilightDay, "Сумеречный день!"}),
    [](const auto& info) { return std::string(info.param.name); });

struct PolarKindCase {
  const char* name;
  DayKind kind;
  const char* text;
  Picture banner;
  Picture reportButton;
};

// Test names and failure output carry the case name, not the bytes of the case.
void PrintTo(const PolarKindCase& testCase, std::ostream* os) { *os << testCase.name; }

class PolarKindTest : public ::testing::TestWithParam<PolarKindCase> {};

TEST_P(PolarKindTest, OneLineItsPicturesAndTheToolTipUntouched) {
  DayEvents day = OrdinaryDay();
  day.kind = GetParam().kind;
  const ResultPanel panel = ComposeResultPanel(day, December15(), ',');
  for (const ResultLine line : ResultLines) {
    EXPECT_EQ(panel.line(line), line == ResultLine::Rising ? GetParam().text : "")
        << LayoutOf(line).name;
  }
  EXPECT_FALSE(panel.twilightToolTip.has_value());
  std::map<Picture, bool> expected = AllHidden;
  expected[GetParam().banner] = true;
  expected[GetParam().reportButton] = true;
  EXPECT_EQ(Pictures(panel), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PolarKindTest,
    ::testing::Values(PolarKindCase{"PolarNight", DayKind::PolarNight, "Полярная ночь!",
                                    Picture::NightBanner, Picture::ReportInactive},
                      PolarKindCase{"PolarDay", DayKind::PolarDay, "Полярный день!",
                                    Picture::DayBanner, Picture::ReportButton}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ortivo
