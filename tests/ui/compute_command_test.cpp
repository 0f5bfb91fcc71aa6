// The Compute command through the window: typed fields, the button, the lines and pictures.
#include <ostream>

#include "window_fixture.h"

namespace ortivo {
namespace {

struct LineText {
  ResultLine line;
  const char* text;
};

constexpr Picture ResultPictures[] = {Picture::DayBanner, Picture::NightBanner,
                                      Picture::TwilightPenguins, Picture::ReportButton,
                                      Picture::ReportInactive};

struct SeparatorCase {
  const char* name;
  QLocale regional;
  const char* declination;
  const char* azimuth;
};

// Test names and failure output carry the case name, not the bytes of the case.
void PrintTo(const SeparatorCase& testCase, std::ostream* os) { *os << testCase.name; }

class MoscowDecemberTest : public WindowTest, public ::testing::WithParamInterface<SeparatorCase> {
 protected:
  void SetUp() override {
    fakes.regional = GetParam().regional;
    load();
  }
};

TEST_P(MoscowDecemberTest, EveryLineReadsAsTheTableWithTheRegionalSeparator) {
  typeAndCompute(MoscowDecember);

  // Expected values: the documented worked case of 15 December 2009 in Moscow, not taken from the
  // program's output.
  const LineText expected[] = {
      {ResultLine::Rising, "Восход солнца в 8 час 53 мин"},
      {ResultLine::Setting, "Заход солнца в 15 час 56 мин"},
      {ResultLine::DayLength, "Долгота дня 7 час 03 мин"},
      {ResultLine::Transit, "Кульминация в 12 час 25 мин"},
      {ResultLine::Declination, GetParam().declination},
      {ResultLine::Azimuth, GetParam().azimuth},
      {ResultLine::JulianDate, "Юлианская дата 2455181 ( 349 )"},
      {ResultLine::CivilBegin, "Начало гражданских сумерек в 8 час 06 мин"},
      {ResultLine::CivilEnd, "Конец гражданских сумерек в 16 час 43 мин"},
      {ResultLine::NauticalBegin, "Начало навигационных сумерек в 7 час 18 мин"},
      {ResultLine::NauticalEnd, "Конец навигационных сумерек в 17 час 31 мин"},
      {ResultLine::AstronomicalBegin, "Начало астрономических сумерек в 6 час 32 мин"},
      {ResultLine::AstronomicalEnd, "Конец астрономических сумерек в 18 час 17 мин"},
      {ResultLine::TwilightLengths, "Продолжительность сумерек  47 / 48 / 46"},
  };
  for (const LineText& line : expected) {
    EXPECT_EQ(text(line.line), QString::fromUtf8(line.text)) << ObjectName(line.line);
  }
  EXPECT_EQ(label(ResultLine::TwilightLengths)->toolTip(),
            QString::fromUtf8(
                "Продолжительность сумерек гражданских/навигационных/астрономических в минутах"));
  for (const Picture picture : ResultPictures) EXPECT_FALSE(shown(picture)) << ObjectName(picture);
  // The letters were typed in lower case; the empty summer time stays empty.
  EXPECT_EQ(field(Field::LatitudeName)->text(), "N");
  EXPECT_EQ(field(Field::LongitudeName)->text(), "E");
  EXPECT_EQ(field(Field::SummerTime)->text(), "");
  EXPECT_TRUE(fakes.dialogs.warnings.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Separators, MoscowDecemberTest,
    ::testing::Values(SeparatorCase{"Russian", QLocale(QLocale::Russian, QLocale::Russia),
                                    "Склонение Солнца -23,28 град",
                                    "Азимут восхода N 134,61 град E"},
                      SeparatorCase{"English", QLocale(QLocale::English, QLocale::UnitedStates),
                                    "Склонение Солнца -23.28 град",
                                    "Азимут восхода N 134.61 град E"}),
    [](const ::testing::TestParamInfo<SeparatorCase>& info) { return info.param.name; });

using ComputeCommandTest = WindowTest;

TEST_F(ComputeCommandTest, JuneTwilightNightShowsThePenguinsAndTheInactiveSeagull) {
  typeAndCompute(MoscowJune);

  EXPECT_EQ(text(ResultLine::CivilBegin), "Сумеречная ночь!");
  EXPECT_EQ(text(ResultLine::Rising), "Восход солнца в 4 час 44 мин");
  EXPECT_EQ(text(ResultLine::Setting), "Заход солнца в 22 час 16 мин");
  for (const ResultLine emptied :
       {ResultLine::CivilEnd, ResultLine::NauticalBegin, ResultLine::NauticalEnd,
        ResultLine::AstronomicalBegin, ResultLine::AstronomicalEnd, ResultLine::TwilightLengths}) {
    EXPECT_EQ(text(emptied), "") << ObjectName(emptied);
  }
  for (const ResultLine kept : {ResultLine::DayLength, ResultLine::Transit, ResultLine::Declination,
                                ResultLine::Azimuth, ResultLine::JulianDate}) {
    EXPECT_NE(text(kept), "") << ObjectName(kept);
  }
  EXPECT_TRUE(shown(Picture::TwilightPenguins));
  EXPECT_TRUE(shown(Picture::ReportInactive));
  EXPECT_FALSE(shown(Picture::DayBanner));
  EXPECT_FALSE(shown(Picture::NightBanner));
  EXPECT_FALSE(shown(Picture::ReportButton));
}

struct PolarCase {
  const char* name;
  TypedInput input;
  const char* message;
  Picture shownPictures[2];
  Picture hiddenPictures[3];
};

// Test names and failure output carry the case name, not the bytes of the case.
void PrintTo(const PolarCase& testCase, std::ostream* os) { *os << testCase.name; }

class PolarTest : public WindowTest, public ::testing::WithParamInterface<PolarCase> {};

TEST_P(PolarTest, OneLineAndTheBannerAndReportButtonOfTheCase) {
  // An earlier result must not survive.
  typeAndCompute(MoscowDecember);
  for (const Field which :
       {Field::Day, Field::Month, Field::Year, Field::LatitudeDegrees, Field::LongitudeDegrees,
        Field::Zone, Field::LatitudeMinutes, Field::LongitudeMinutes, Field::LatitudeName,
        Field::LongitudeName, Field::SummerTime}) {
    field(which)->clear();
  }
  typeAndCompute(GetParam().input);

  EXPECT_EQ(text(ResultLine::Rising), QString::fromUtf8(GetParam().message));
  for (const ResultLine other :
       {ResultLine::Setting, ResultLine::DayLength, ResultLine::Transit, ResultLine::Declination,
        ResultLine::Azimuth, ResultLine::JulianDate, ResultLine::CivilBegin, ResultLine::CivilEnd,
        ResultLine::NauticalBegin, ResultLine::NauticalEnd, ResultLine::AstronomicalBegin,
        ResultLine::AstronomicalEnd, ResultLine::TwilightLengths}) {
    EXPECT_EQ(text(other), "") << ObjectName(other);
  }
  for (const Picture picture : GetParam().shownPictures)
    EXPECT_TRUE(shown(picture)) << ObjectName(picture);
  for (const Picture picture : GetParam().hiddenPictures)
    EXPECT_FALSE(shown(picture)) << ObjectName(picture);
}

// Expected values: the documented polar cases of Murmansk, not taken from the program's output.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PolarTest,
    ::testing::Values(
        PolarCase{"PolarDay",
                  MurmanskJune,
                  "Полярный день!",
                  {Picture::DayBanner, Picture::ReportButton},
                  {Picture::NightBanner, Picture::TwilightPenguins, Picture::ReportInactive}},
        PolarCase{"PolarNight",
                  MurmanskDecember,
                  "Полярная ночь!",
                  {Picture::NightBanner, Picture::ReportInactive},
                  {Picture::DayBanner, Picture::TwilightPenguins, Picture::ReportButton}}),
    [](const ::testing::TestParamInfo<PolarCase>& info) { return info.param.name; });

// Expected values: a snapshot of the program's own output (the lengths 44 / 66 at 50° N); they
// guard against change only.
TEST_F(ComputeCommandTest, TwoLengthsAndTheirToolTipThenThreeAgain) {
  // 50° N in June: the Sun stays less than 18° below the horizon all night.
  typeAndCompute({"15", "6", "2009", "50", "", "n", "30", "", "e", "2", "1"});
  EXPECT_EQ(text(ResultLine::TwilightLengths), "Продолжительность сумерек  44 / 66");
  EXPECT_EQ(label(ResultLine::TwilightLengths)->toolTip(),
            "Продолжительность гражданских / навигационных сумерек");
  EXPECT_EQ(text(ResultLine::AstronomicalBegin), "Астрономические сумерки всю ночь!");
  EXPECT_EQ(text(ResultLine::AstronomicalEnd), " ");
  // The empty minutes fields were completed with "00".
  EXPECT_EQ(field(Field::LatitudeMinutes)->text(), "00");
  EXPECT_EQ(field(Field::LongitudeMinutes)->text(), "00");

  for (const Field which :
       {Field::Day, Field::Month, Field::LatitudeDegrees, Field::LongitudeDegrees, Field::Zone,
        Field::LatitudeMinutes, Field::LongitudeMinutes, Field::SummerTime}) {
    field(which)->clear();
  }
  typeAndCompute({"15", "12", "", "55", "45", "", "37", "37", "", "3", ""});
  EXPECT_EQ(text(ResultLine::TwilightLengths), "Продолжительность сумерек  47 / 48 / 46");
  EXPECT_EQ(label(ResultLine::TwilightLengths)->toolTip(),
            "Продолжительность сумерек гражданских/навигационных/астрономических в минутах");
}

// Expected values: the documented azimuth of 33° 52' S on 15 December 2009, not taken from the
// program's output; the number is counted from the north point in the south too.
TEST_F(ComputeCommandTest, SouthernAzimuthIsCountedFromTheNorthPoint) {
  typeAndCompute({"15", "12", "2009", "33", "52", "s", "151", "12", "e", "10", ""});
  EXPECT_EQ(text(ResultLine::Azimuth), "Азимут восхода N 118,41 град E");
}

TEST_F(ComputeCommandTest, FailureBeforeThePicturesAreHiddenChangesOnlyTheFirstLine) {
  typeAndCompute(MurmanskJune);  // polar day: day banner and seagull shown
  field(Field::Year)->clear();
  field(Field::LongitudeMinutes)->clear();
  field(Field::LatitudeMinutes)->clear();
  compute();

  EXPECT_EQ(text(ResultLine::Rising), "Вы ввели неполные данные!");
  EXPECT_TRUE(shown(Picture::DayBanner));
  EXPECT_TRUE(shown(Picture::ReportButton));
  EXPECT_FALSE(shown(Picture::NightBanner));
  // The longitude minutes are completed before the tests, the latitude minutes only after them.
  EXPECT_EQ(field(Field::LongitudeMinutes)->text(), "00");
  EXPECT_EQ(field(Field::LatitudeMinutes)->text(), "");
}

TEST_F(ComputeCommandTest, FailureAfterThePicturesAreHiddenLeavesThemHidden) {
  // At start-up the day banner and the seagull are shown; 90° 30' S is refused after step 6.
  ASSERT_TRUE(shown(Picture::DayBanner));
  ASSERT_TRUE(shown(Picture::ReportButton));
  typeAndCompute({"15", "12", "2009", "90", "30", "s", "37", "37", "e", "3", ""});

  EXPECT_EQ(text(ResultLine::Rising), "Введите правильно широту!");
  for (const Picture picture : ResultPictures) EXPECT_FALSE(shown(picture)) << ObjectName(picture);
  EXPECT_TRUE(fakes.dialogs.warnings.isEmpty());
}

TEST_F(ComputeCommandTest, F1AfterThePenguinsClearsEveryLineAndRestoresThePictures) {
  typeAndCompute(MoscowJune);
  ASSERT_TRUE(shown(Picture::TwilightPenguins));

  pressKey(Field::LongitudeDegrees, Qt::Key_F1);

  for (const ResultLine line : ResultLines) EXPECT_EQ(text(line), "") << ObjectName(line);
  expectStartUpPictures();
  // The fields keep what was typed.
  EXPECT_EQ(field(Field::Day)->text(), "15");
  EXPECT_EQ(field(Field::SummerTime)->text(), "1");
}

}  // namespace
}  // namespace ortivo
