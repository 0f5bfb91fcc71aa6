#include "engine/day_kind.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "engine/solar.h"
#include "tests/engine/observer_fixture.h"

namespace ortivo {
namespace {

using test::MakeInput;
using test::Place;

struct KindCase {
  const char* name;
  Place place;
  std::int16_t day, month;
  double year;
  double declination;
  double altitude;  // to 2 decimals
  DayKind kind;
  double azimuth;
};

// Worked independently: the documented cases, their remaining values with python3 from the
// published formulas and the literal azimuth scan (worked_values.py).
TEST(ClassifyDay, DeclinationAltitudeKindAndAzimuthOfTheWorkedCases) {
  const Place north63{63, 0, 'N', 0, 0, 'E', 0, 0};
  const Place south63{63, 0, 'S', 0, 0, 'E', 0, 0};
  const Place polarCircleNorth{66, 40, 'N', 25, 0, 'E', 2, 0};
  const Place polarCircleSouth{66, 40, 'S', 25, 0, 'E', 2, 0};
  const Place north66{66, 0, 'N', 0, 0, 'E', 0, 0};
  const KindCase cases[] = {
      {"Moscow June", test::MoscowSummer, 15, 6, 2009, 23.31, -10.94, DayKind::TwilightNight,
       45.32},
      {"Saint Petersburg June", test::SaintPetersburgSummer, 15, 6, 2009, 23.31, -6.76,
       DayKind::TwilightNight, 37.83},
      {"63 N solstice", north63, 21, 6, 2009, 23.44, -3.56, DayKind::WhiteNights, 28.81},
      {"63 S solstice", south63, 21, 12, 2009, -23.44, -3.56, DayKind::WhiteNights, 151.19},
      {"Moscow December", test::Moscow, 15, 12, 2009, -23.28, 10.97, DayKind::Ordinary, 134.61},
      {"Sydney December", test::SydneySummer, 15, 12, 2009, -23.27, -32.86, DayKind::Ordinary,
       118.41},
      {"66 40 N December", polarCircleNorth, 21, 12, 2009, -23.44, -0.11, DayKind::WhiteTwilightDay,
       180},
      // x above 1: the Sun grazes the northern horizon.
      {"66 40 S June", polarCircleSouth, 21, 6, 2009, 23.44, -0.11, DayKind::WhiteTwilightDay, 0},
      {"66 N 20 December", north66, 20, 12, 2009, -23.43, 0.57, DayKind::Ordinary, 167.85},
  };
  for (const KindCase& c : cases) {
    const DayEvents e = ComputeDay(MakeInput(c.place, c.day, c.month, c.year),
                                   ComputeDayNumbers(c.day, c.month, c.year).value());
    EXPECT_EQ(e.declinationAtRise, c.declination) << c.name;
    ASSERT_TRUE(e.culmination.has_value()) << c.name;
    EXPECT_EQ(std::nearbyint(e.culmination->altitude * 100) / 100, c.altitude) << c.name;
    EXPECT_EQ(e.kind, c.kind) << c.name;
    EXPECT_EQ(e.risingAzimuth, c.azimuth) << c.name;
  }
}

TEST(ClassifyDay, WhiteTwilightDayNeedsCivilTwilight) {
  const Place place{66, 40, 'N', 25, 0, 'E', 2, 0};
  const DayEvents e =
      ComputeDay(MakeInput(place, 21, 12, 2009), ComputeDayNumbers(21, 12, 2009).value());
  EXPECT_EQ(e.civil.minutesAfterSetting, 115);
  DayEvents noCivil =
      ComputeDayEvents(MakeInput(place, 21, 12, 2009), ComputeDayNumbers(21, 12, 2009).value());
  noCivil.civil.minutesAfterSetting = -3;
  ClassifyDay(MakeInput(place, 21, 12, 2009), -23.44, -23.44, noCivil);
  EXPECT_EQ(noCivil.kind, DayKind::TwilightDay);
}

TEST(ClassifyDay, LatitudeZeroHasNoAltitudeAndStaysOrdinary) {
  const DayEvents e =
      ComputeDay(MakeInput(test::NullIsland, 21, 6, 2009), ComputeDayNumbers(21, 6, 2009).value());
  EXPECT_FALSE(e.culmination.has_value());
  EXPECT_EQ(e.kind, DayKind::Ordinary);
  DayEvents zeroDeclination = ComputeDayEvents(MakeInput(test::Moscow, 20, 3, 2009),
                                               ComputeDayNumbers(20, 3, 2009).value());
  ClassifyDay(MakeInput(test::Moscow, 20, 3, 2009), 0, 0, zeroDeclination);
  EXPECT_EQ(zeroDeclination.declinationAtRise, 0);
  EXPECT_FALSE(zeroDeclination.culmination.has_value());
  EXPECT_EQ(zeroDeclination.kind, DayKind::Ordinary);
}

TEST(ClassifyDay, ReportDayInterpolatesBetweenRoundedSeriesValues) {
  const ObserverInput in = MakeInput(test::Moscow, 15, 3, 2009);
  DayEvents single = ComputeDayEvents(in, ComputeDayNumbers(15, 3, 2009).value());
  single.rise.hour = 3;
  single.rise.minute = 0;
  DayEvents report = single;
  // By hand: 2.0049 + 3 * 0.0102 / 24 = 2.006175, while the rounded values give
  // 2.00 + 3 * 0.02 / 24 = 2.0025.
  ClassifyDay(in, 2.0049, 2.0151, single);
  ClassifyDay(in, 2.0049, 2.0151, report, ReportDayRules);
  EXPECT_EQ(single.declinationAtRise, 2.01);
  EXPECT_EQ(report.declinationAtRise, 2);
}

TEST(ClassifyDay, ReportPolarDayGetsItsDeclinationAndKeepsItsKind) {
  // Worked with python3 from the published formulas (worked_values.py): the series gives 23.31 and
  // 23.34 once rounded, the polar day rises at 12 h 48 min, 23.31 + 0.03 / 24 x 12.8 = 23.326.
  const ObserverInput in = MakeInput(test::Murmansk, 15, 6, 2009);
  const DayEvents e = ComputeDay(in, ComputeDayNumbers(15, 6, 2009).value(), ReportDayRules);
  EXPECT_EQ(e.kind, DayKind::PolarDay);
  EXPECT_EQ(e.declinationAtRise, 23.33);
}

// The bounds of the twilight kinds, at altitudes exact in double: |declination| - (90 - |latitude|)
// with a declination of whole degrees (the series values given equal, so the rising's is theirs).
TEST(ClassifyDay, CulminationAltitudesAtTheBoundsOfTheKinds) {
  struct Bound {
    const char* name;
    double declination, latitude;  // degrees
    DayKind kind;
  };
  const Bound bounds[] = {
      {"-12 exactly, same hemisphere: a twilight night", 20, 58, DayKind::TwilightNight},
      {"-12 exactly, southern", -20, -58, DayKind::TwilightNight},
      {"-12.5: dark at midnight", 20, 57.5, DayKind::Ordinary},
      {"-6 exactly: white nights", 20, 64, DayKind::WhiteNights},
      {"-6.5: a twilight night", 20, 63.5, DayKind::TwilightNight},
  };
  for (const Bound& b : bounds) {
    const Place place{std::fabs(b.latitude), 0, b.latitude < 0 ? 'S' : 'N', 0, 0, 'E', 0, 0};
    const ObserverInput in = MakeInput(place, 15, 6, 2009);
    DayEvents e = ComputeDayEvents(in, ComputeDayNumbers(15, 6, 2009).value());
    e.kind = DayKind::Ordinary;
    ClassifyDay(in, b.declination, b.declination, e);
    ASSERT_TRUE(e.culmination.has_value()) << b.name;
    EXPECT_EQ(e.kind, b.kind) << b.name << ", altitude " << e.culmination->altitude;
  }
}

struct AzimuthCase {
  const char* name;
  double declination, latitude;
};

// Edges of the grid search, each checked against the literal scan; the fixed results follow by
// hand from x below -1 (180, the south point), above 1 (0, the north point) and x = 0 (90).
TEST(RisingAzimuth, EdgesAgreeWithTheLiteralScan) {
  const double edge = std::asin(std::cos(60 * Rad)) / Rad;  // x = 1 at latitude 60
  const AzimuthCase cases[] = {
      {"declination 0", 0, 40},
      {"latitude 0", 23.44, 0},
      {"north pole", 10, 90},
      {"south pole", -10, -90},
      {"pole, declination 0", 0, 90},
      {"x at 1", edge, 60},
      {"x at -1", -edge, 60},
      {"x just inside 1", edge - 1e-9, 60},
      {"x just outside 1", edge + 1e-9, 60},
      {"x just inside -1", -edge + 1e-9, 60},
      {"x just outside -1", -edge - 1e-9, 60},
      {"x far above 1", 23.44, 80},
      {"x far below -1", -23.44, 80},
      {"Moscow December", -23.28, 55.75},
  };
  for (const AzimuthCase& c : cases) {
    EXPECT_EQ(RisingAzimuth(c.declination, c.latitude),
              RisingAzimuthByScan(c.declination, c.latitude))
        << c.name;
  }
  struct Fixed {
    const char* name;
    double declination, latitude, azimuth;
  };
  const Fixed fixed[] = {
      {"x far above 1", 23.44, 80, 0},
      {"x far below -1", -23.44, 80, 180},
      {"x just outside 1", edge + 1e-9, 60, 0},
      {"x just outside -1", -edge - 1e-9, 60, 180},
      {"southern winter, x above 1", 23.0, -80, 0},
      {"southern summer, x below -1", -23.0, -80, 180},
      {"x = 0", 0, 40, 90},
  };
  for (const Fixed& f : fixed) {
    EXPECT_EQ(RisingAzimuth(f.declination, f.latitude), f.azimuth) << f.name;
    EXPECT_EQ(RisingAzimuthByScan(f.declination, f.latitude), f.azimuth) << f.name;
  }
}

// 100,000 inputs over the whole range, in ten shards so the literal scans run in parallel.
constexpr int ScanShards = 10;
constexpr int InputsPerShard = 10000;

class RisingAzimuthShard : public testing::TestWithParam<int> {};

TEST_P(RisingAzimuthShard, TheSearchAgreesWithTheLiteralScan) {
  std::mt19937_64 random(20091215 + GetParam());
  std::uniform_real_distribution<double> declination(-23.5, 23.5);
  std::uniform_real_distribution<double> latitude(-90, 90);
  std::uniform_real_distribution<double> wide(-90, 90);
  for (int i = 0; i < InputsPerShard; ++i) {
    const double d = i % 10 == 0 ? wide(random) : declination(random);
    const double p = latitude(random);
    // Rounded to 2 decimals, as the program passes the declination.
    const double shown = std::nearbyint(d * 100) / 100;
    ASSERT_EQ(RisingAzimuth(shown, p), RisingAzimuthByScan(shown, p)) << shown << ' ' << p;
  }
}

INSTANTIATE_TEST_SUITE_P(WholeRange, RisingAzimuthShard, testing::Range(0, ScanShards),
                         [](const testing::TestParamInfo<int>& info) {
                           return "shard_" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace ortivo
