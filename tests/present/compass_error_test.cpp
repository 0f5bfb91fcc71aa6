// The compass check: the sign of the compass error on a table of cases (a compass that reads low
// has an easterly error, ΔK positive) and the deviation.
#include "present/compass_error.h"

#include <gtest/gtest.h>

#include <cmath>

#include "present/sun_lines.h"

namespace ortivo {
namespace {

TEST(CompassError, TheSignFollowsTheNavigatorsRule) {
  struct Case {
    const char* name;
    double trueBearing, compass;
    std::optional<double> variation;
    double error;
    std::optional<double> deviation;
    const char* text;  // of the error, with a comma
  };
  const Case cases[] = {
      {"reads low: easterly", 134.6, 133.2, std::nullopt, 1.4, std::nullopt, "+1,4° (E)"},
      {"reads high: westerly", 134.6, 136.0, std::nullopt, -1.4, std::nullopt, "-1,4° (W)"},
      {"reads true", 225.0, 225.0, std::nullopt, 0, std::nullopt, "0,0°"},
      {"low across north", 1.5, 358.5, std::nullopt, 3.0, std::nullopt, "+3,0° (E)"},
      {"high across north", 358.5, 1.5, std::nullopt, -3.0, std::nullopt, "-3,0° (W)"},
      {"easterly variation, westerly deviation", 134.6, 133.2, 5.0, 1.4, -3.6, "+1,4° (E)"},
      {"westerly variation, easterly deviation", 90.0, 95.0, -7.5, -5.0, 2.5, "-5,0° (W)"},
      {"a compass read as 360", 2.0, 360.0, std::nullopt, 2.0, std::nullopt, "+2,0° (E)"},
      // Both within -180..+180, the half circle itself read as +180.
      {"exactly 180, true past compass", 180.0, 0.0, std::nullopt, 180.0, std::nullopt,
       "+180,0° (E)"},
      {"exactly 180, compass past true", 0.0, 180.0, std::nullopt, 180.0, std::nullopt,
       "+180,0° (E)"},
      {"the deviation wrapped", 133.2, 300.0, 20.0, -166.8, 173.2, "-166,8° (W)"},
      {"the deviation wrapped the other way", 300.0, 133.2, -20.0, 166.8, -173.2, "+166,8° (E)"},
      {"a deviation of exactly 180", 90.0, 80.0, -170.0, 10.0, 180.0, "+10,0° (E)"},
  };
  for (const Case& c : cases) {
    const CompassError e = CompassErrorOf(c.trueBearing, c.compass, c.variation);
    EXPECT_NEAR(e.error, c.error, 1e-9) << c.name;
    EXPECT_EQ(e.deviation.has_value(), c.deviation.has_value()) << c.name;
    if (c.deviation) {
      EXPECT_NEAR(*e.deviation, *c.deviation, 1e-9) << c.name;
    }
    EXPECT_EQ(CorrectionText(e.error, ','), c.text) << c.name;
  }
}

// A correction is read to 0.1 degree within (-180, +180]: one that rounds to -180,0 is +180,0.
TEST(CompassError, ACorrectionRoundingToTheHalfCircleReadsPlus180) {
  const std::pair<double, const char*> cases[] = {
      {180, "+180,0° (E)"},     {-180, "+180,0° (E)"},    {179.96, "+180,0° (E)"},
      {-179.96, "+180,0° (E)"}, {-179.94, "-179,9° (W)"}, {179.94, "+179,9° (E)"},
      {540, "+180,0° (E)"},     {-190, "+170,0° (E)"},    {186.8, "-173,2° (W)"},
  };
  for (const auto& [degrees, text] : cases) {
    EXPECT_EQ(CorrectionText(degrees, ','), text) << degrees;
    const double rounded = RoundedCorrection(degrees);
    EXPECT_TRUE(rounded > -180 && rounded <= 180) << degrees;
  }
  EXPECT_EQ(RoundedCorrection(-179.96), 180);
  EXPECT_EQ(RoundedCorrection(-0.04), 0);
  EXPECT_FALSE(std::signbit(RoundedCorrection(-0.04)));
}

TEST(CompassError, AnErrorRoundingToZeroHasNoLetter) {
  EXPECT_EQ(CorrectionText(0.04, ','), "0,0°");
  EXPECT_EQ(CorrectionText(-0.04, '.'), "0.0°");
  EXPECT_EQ(CorrectionText(0.06, '.'), "+0.1° (E)");
}

TEST(SunTexts, AnglesBearingsAndOffsets) {
  EXPECT_EQ(DegreesMinutesText(23.2739, ','), "23°16,4′");
  EXPECT_EQ(DegreesMinutesText(-0.5667, '.'), "-0°34.0′");
  EXPECT_EQ(DegreesMinutesText(5.0999, ','), "5°06,0′");
  EXPECT_EQ(DegreesMinutesText(-0.0001, ','), "0°00,0′");
  EXPECT_EQ(DegreesMinutesText(29.99999, ','), "30°00,0′");
  EXPECT_EQ(SemicircularText(134.6, ','), "N 134,6° E");
  EXPECT_EQ(SemicircularText(225.4, ','), "N 134,6° W");
  EXPECT_EQ(SemicircularText(359.97, '.'), "N 0.0° E");
  EXPECT_EQ(SemicircularText(180, '.'), "N 180.0° E");
  // From the elevated pole: the south's in south latitudes, the north's elsewhere.
  EXPECT_EQ(PoleSemicircularText(92.8, -33.9, ','), "S 87,2° E");
  EXPECT_EQ(PoleSemicircularText(267.2, -33.9, ','), "S 87,2° W");
  EXPECT_EQ(PoleSemicircularText(180, -10, '.'), "S 0.0° E");
  EXPECT_EQ(PoleSemicircularText(0.02, -10, '.'), "S 180.0° E");
  EXPECT_EQ(PoleSemicircularText(359.97, -10, '.'), "S 180.0° E");
  EXPECT_EQ(PoleSemicircularText(92.8, 55.75, ','), "N 92,8° E");
  EXPECT_EQ(PoleSemicircularText(225.4, 0, ','), "N 134,6° W");
  EXPECT_EQ(OffsetText(3), "UTC+3");
  EXPECT_EQ(OffsetText(5.5), "UTC+5:30");
  EXPECT_EQ(OffsetText(-3.5), "UTC-3:30");
  EXPECT_EQ(OffsetText(0), "UTC");
}

// An hour angle that rounds to 360°00,0′ reads 0°00,0′; one a hair less stays below.
TEST(SunTexts, AnHourAngleRoundingToAFullCircleReadsZero) {
  const std::pair<double, const char*> cases[] = {
      {0, "0°00,0′"},
      {359.0 + 59.95 / 60, "0°00,0′"},
      {359.0 + 59.97 / 60, "0°00,0′"},
      {359.0 + 59.94 / 60, "359°59,9′"},
      {359.9999999, "0°00,0′"},
      {180, "180°00,0′"},
      {0.0009, "0°00,1′"},
  };
  for (const auto& [degrees, text] : cases) EXPECT_EQ(HourAngleText(degrees, ','), text) << degrees;
}

// A screen reader hears the refusal, else the compass error, else the true bearing: once.
TEST(SunAnswers, WhatIsSpokenIsTheResult) {
  FieldTexts fields;
  const auto set = [&](Field f, const char* text) { fields[IndexOf(f)] = text; };
  for (const auto& [f, text] : {std::pair{Field::Day, "15"},
                                {Field::Month, "12"},
                                {Field::Year, "2009"},
                                {Field::LatitudeDegrees, "55"},
                                {Field::LatitudeMinutes, "45"},
                                {Field::LatitudeName, "N"},
                                {Field::LongitudeDegrees, "37"},
                                {Field::LongitudeMinutes, "37"},
                                {Field::LongitudeName, "E"},
                                {Field::Zone, "3"},
                                {Field::CivilAltitude, "-6"}}) {
    set(f, text);
  }
  const SunAnswer plain = AnswerSunPanelOfFields(fields, "09:30", "", "", ',');
  ASSERT_FALSE(plain.error);
  EXPECT_EQ(SpokenSunAnswer(plain), plain.lines[1]);
  EXPECT_TRUE(plain.lines[1].starts_with("Истинный пеленг Солнца: 140,6°"));
  const SunAnswer checked = AnswerSunPanelOfFields(fields, "09:30", "130", "7.5W", ',');
  EXPECT_EQ(SpokenSunAnswer(checked), "Поправка компаса ΔK = +10,6° (E)");
  const SunAnswer late = AnswerSunPanelOfFields(fields, "24:00", "", "", ',');
  EXPECT_EQ(SpokenSunAnswer(late), precise::PreciseErrorText(precise::PreciseError::BadTime));
  set(Field::Zone, "");
  EXPECT_EQ(SpokenSunAnswer(AnswerSunPanelOfFields(fields, "09:30", "", "", ',')),
            InputErrorText(InputError::NoZone));
}

TEST(SunAnswers, RefuseABearingOrAVariationOutOfRange) {
  SunQuestion q;
  q.moment = {.year = 2009,
              .month = 12,
              .day = 15,
              .seconds = 32400,
              .latitude = 55.75,
              .longitude = 37.6,
              .clockOffset = 3};
  q.compass = 361;
  EXPECT_EQ(AnswerSun(q, ',').error, std::string(BadCompassText));
  q.compass = 133;
  q.variation = -180.5;
  EXPECT_EQ(AnswerSun(q, ',').error, std::string(BadVariationText));
}

}  // namespace
}  // namespace ortivo
