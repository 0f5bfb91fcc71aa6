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
  EXPECT_EQ(OffsetText(3), "UTC+3");
  EXPECT_EQ(OffsetText(5.5), "UTC+5:30");
  EXPECT_EQ(OffsetText(-3.5), "UTC-3:30");
  EXPECT_EQ(OffsetText(0), "UTC");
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
