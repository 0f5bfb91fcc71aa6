// The sight's reduction: each correction against its published formula, the computed altitude and
// azimuth against astronomy-engine (tests/data/precise/astronomy_engine_sights.tsv, written by
// tests/precise/reference/make_sight_reference.js), the meridian passage against astronomy-engine's
// transits, and fixes of sights made at known positions.
#include "precise/sight_reduction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "precise/meridian_passage.h"
#include "precise/sight_fix.h"
#include "precise/sun_moment.h"
#include "reference_rows.h"

namespace ortivo::precise {
namespace {

constexpr double ArcMinute = 1.0 / 60;     // degrees
constexpr double AltitudeTolerance = 0.1;  // arc minutes: the almanac's last digit
constexpr double AzimuthTolerance = 0.1;   // degrees
constexpr double FixTolerance = 0.2;       // nautical miles, an arc minute of latitude
constexpr double TransitTolerance = 1;     // seconds
constexpr double RadiansPerDegree = std::numbers::pi / 180;

double Tan(double degrees) { return std::tan(degrees * RadiansPerDegree); }
double Cos(double degrees) { return std::cos(degrees * RadiansPerDegree); }

// Saemundsson's refraction of a true altitude (Sky and Telescope 72, 1986): the inverse of
// Bennett's, published beside it, in arc minutes.
double Saemundsson(double trueAltitude) {
  return 1.02 / Tan(trueAltitude + 10.3 / (trueAltitude + 5.11));
}

struct CorrectionCase {
  const char* name;
  double hs;     // degrees
  double index;  // arc minutes
  Limb limb;
  ObserverHorizon horizon;
  double semiDiameter;  // arc minutes
  double distance;      // au
};

const CorrectionCase Corrections[] = {
    {"lower limb, standard air, 12 m", 23.76, -1.2, Limb::Lower, {12, 10, 1010}, 16.3, 0.984},
    {"upper limb, cold and high pressure", 8.5, 2.0, Limb::Upper, {3, -20, 1040}, 16.1, 1.0},
    {"centre, hot and low pressure", 61.25, 0, Limb::Centre, {30, 40, 960}, 15.8, 1.0167},
    {"eye at the sea, low sun", 5.2, 0.4, Limb::Lower, {0, 10, 1010}, 16.0, 1.0},
    {"near the zenith", 88.9, -0.3, Limb::Lower, {20, 25, 1013}, 15.9, 1.01},
};

TEST(SightCorrections, EachCorrectionFollowsItsPublishedFormula) {
  for (const CorrectionCase& c : Corrections) {
    SCOPED_TRACE(c.name);
    const AltitudeCorrections got =
        CorrectSextantAltitude(c.hs, c.index, c.limb, c.horizon, c.semiDiameter, c.distance);
    // Dip: 1.76' sqrt(h in metres), and the same as Bowditch's 0.97' sqrt(h in feet).
    EXPECT_NEAR(got.dip, -1.76 * std::sqrt(c.horizon.heightOfEye), 1e-9);
    EXPECT_NEAR(got.dip, -0.97 * std::sqrt(c.horizon.heightOfEye / 0.3048), 0.02);
    const double ha = c.hs + (c.index + got.dip) * ArcMinute;
    EXPECT_NEAR(got.apparentAltitude, ha, 1e-12);
    // Bennett's refraction of the apparent altitude, scaled by (P / 1010) x 283 / (273 + T).
    const double factor = c.horizon.pressure / 1010 * 283 / (273 + c.horizon.temperature);
    EXPECT_NEAR(got.refractionFactor, factor, 1e-12);
    EXPECT_NEAR(got.standardRefraction, 1 / Tan(ha + 7.31 / (ha + 4.4)), 1e-9);
    EXPECT_NEAR(got.refraction, -got.standardRefraction * factor, 1e-12);
    // The semi-diameter raises a lower limb's altitude to the centre and lowers an upper one's.
    const double sd = c.limb == Limb::Lower   ? c.semiDiameter
                      : c.limb == Limb::Upper ? -c.semiDiameter
                                              : 0;
    EXPECT_EQ(got.semiDiameter, sd);
    // The parallax in altitude, HP cos Ha, with HP = 8.794" / r.
    EXPECT_NEAR(got.horizontalParallax, 8.794 / 60 / c.distance, 1e-12);
    EXPECT_NEAR(got.parallax, got.horizontalParallax * Cos(ha), 1e-12);
    EXPECT_NEAR(got.observedAltitude,
                ha + (got.refraction + got.semiDiameter + got.parallax) * ArcMinute, 1e-12);
  }
}

// Bennett's formula takes the apparent altitude to the true one; Saemundsson's takes the true to
// the apparent: each undoes the other within 0.07' from 5 degrees up, and within 0.3' at the
// horizon (Meeus, Astronomical Algorithms, chapter 16).
TEST(SightCorrections, BennettsRefractionIsTheInverseOfSaemundssons) {
  for (double ha = 0; ha <= 90; ha += 0.25) {
    const double r = BennettRefraction(ha);
    const double back = Saemundsson(ha - r / 60);
    EXPECT_NEAR(back, r, ha >= 5 ? 0.07 : 0.3) << ha;
    EXPECT_GE(r, 0) << ha;
  }
  EXPECT_EQ(BennettRefraction(90), 0);
}

// The computed altitude and azimuth from the Sun's Greenwich hour angle and declination at the
// moment, against astronomy-engine's geocentric apparent Sun turned to the place's horizon.
TEST(SightReference, TheComputedAltitudeAndAzimuthAgreeWithAstronomyEngine) {
  const std::vector<ReferenceRow> rows = ReadReferenceRows("astronomy_engine_sights.tsv");
  ASSERT_GT(rows.size(), 200u);
  double largestAltitude = 0, largestAzimuth = 0;
  for (const ReferenceRow& row : rows) {
    SunMomentRequest r;
    std::sscanf(row.Text("date").c_str(), "%d-%d-%d", &r.year, &r.month, &r.day);
    r.seconds = row.Number("seconds");
    r.latitude = row.Number("latitude");
    r.longitude = row.Number("longitude");
    r.clockOffset = row.Number("offset");
    const SunMomentOutcome outcome = ComputeSunAtMoment(r);
    ASSERT_TRUE(outcome.sun) << "line " << row.line;
    const ComputedAltitude got = ComputeAltitude(
        r.latitude, r.longitude, outcome.sun->greenwichHourAngle, outcome.sun->declination);
    const double altitude = std::fabs(got.altitude - row.Number("hc")) * 60;
    const double azimuth = std::fabs(std::remainder(got.azimuth - row.Number("zn"), 360));
    EXPECT_LE(altitude, AltitudeTolerance) << "line " << row.line;
    EXPECT_LE(azimuth, AzimuthTolerance) << "line " << row.line;
    largestAltitude = std::max(largestAltitude, altitude);
    // The azimuth near the zenith turns fast with a small shift of the place: its difference
    // counts from 1 degree below the zenith.
    if (got.altitude < 89) largestAzimuth = std::max(largestAzimuth, azimuth);
  }
  std::printf("Largest differences from astronomy-engine over %zu sights: Hc %.4f', Zn %.4f deg\n",
              rows.size(), largestAltitude, largestAzimuth);
}

TEST(SightReference, TheMeridianPassageIsAstronomyEnginesTransit) {
  const std::vector<ReferenceRow> rows = ReadReferenceRows("astronomy_engine_days.tsv");
  ASSERT_GT(rows.size(), 100u);
  double largest = 0;
  for (const ReferenceRow& row : rows) {
    const std::optional<double> transit = row.Seconds("transit");
    if (!transit) continue;
    SunMomentRequest r;
    std::sscanf(row.Text("date").c_str(), "%d-%d-%d", &r.year, &r.month, &r.day);
    r.latitude = row.Number("latitude");
    r.longitude = row.Number("longitude");
    r.clockOffset = row.Number("offset");
    const MeridianPassage passage = FindMeridianPassage(r);
    ASSERT_TRUE(passage.seconds) << "line " << row.line;
    EXPECT_NEAR(*passage.seconds, *transit, TransitTolerance) << "line " << row.line;
    EXPECT_NEAR(std::remainder(passage.sun->localHourAngle, 360), 0, 1e-5) << "line " << row.line;
    largest = std::max(largest, std::fabs(*passage.seconds - *transit));
  }
  std::printf("Largest difference of the meridian passage from astronomy-engine: %.2f s\n",
              largest);
}

struct AltitudeCase {
  const char* name;
  double latitude, longitude, gha, declination;
  double altitude, azimuth;  // degrees, by the navigator's triangle worked by hand
};

const AltitudeCase Triangles[] = {
    {"the Sun at the zenith", 23.4, -10, 10, 23.4, 90, 0},
    {"on the equator, six hours west", 0, 0, 90, 0, 0, 270},
    {"on the equator, six hours east", 0, 30, 240, 0, 0, 90},
    {"on the meridian to the south", 50, 0, 0, 10, 50, 180},
    {"on the meridian to the north", -30, 15, 345, 20, 40, 0},
    {"the pole: the altitude is the declination", 90, 0, 123, -15, -15, 57},
};

TEST(SightTriangle, TheComputedAltitudeAndAzimuthOfPlainCases) {
  for (const AltitudeCase& c : Triangles) {
    SCOPED_TRACE(c.name);
    const ComputedAltitude got = ComputeAltitude(c.latitude, c.longitude, c.gha, c.declination);
    EXPECT_NEAR(got.altitude, c.altitude, 1e-9);
    if (c.altitude < 90 && std::fabs(c.latitude) < 90) EXPECT_NEAR(got.azimuth, c.azimuth, 1e-9);
  }
}

TEST(SightTriangle, TheLineRunsAcrossTheAzimuthThroughTheInterceptPoint) {
  const ChartPoint dr{40, -20};
  const PositionLine toward = LineOfPosition(dr, 30.5, {.altitude = 30.25, .azimuth = 135});
  EXPECT_NEAR(toward.intercept, 15, 1e-9);
  EXPECT_NEAR(toward.direction, 45, 1e-12);
  const Bearing along = BearingOf(dr, toward.point);
  EXPECT_NEAR(along.miles, 15, 1e-9);
  EXPECT_NEAR(along.bearing, 135, 1e-9);
  const PositionLine away = LineOfPosition(dr, 30, {.altitude = 30.1, .azimuth = 300});
  EXPECT_NEAR(away.intercept, -6, 1e-9);
  EXPECT_NEAR(away.direction, 30, 1e-12);
  EXPECT_NEAR(BearingOf(dr, away.point).bearing, 120, 1e-9);
}

struct NoonCase {
  const char* name;
  double ho, declination, nearLatitude, latitude;
};

const NoonCase Noons[] = {
    {"north of the Sun, Sun to the south", 60, 10, 41, 40},
    {"south of the Sun, Sun to the north", 40, 20, -29, -30},
    {"southern summer, Sun to the south", 70, -20, -40, -40},
    {"between the tropics, Sun to the north", 80, 23, 12, 13},
};

TEST(SightNoon, TheLatitudeIsTheDeclinationAndTheZenithDistanceOnTheSunsSide) {
  for (const NoonCase& c : Noons) {
    EXPECT_NEAR(MeridianLatitude(c.ho, c.declination, c.nearLatitude), c.latitude, 1e-12) << c.name;
  }
}

// A sextant altitude of the lower limb that a navigator at a true position would read: the
// topocentric true altitude of ERFA's Sun less the semi-diameter, Saemundsson's refraction of that
// limb, and the dip. None of the reduction's own steps makes it.
struct Made {
  double hs;  // degrees
  SunAtMoment sun;
};
Made SightAt(const ChartPoint& at, int y, int m, int d, double seconds, double offset,
             double height) {
  const SunMomentRequest r{.year = y,
                           .month = m,
                           .day = d,
                           .seconds = seconds,
                           .latitude = at.latitude,
                           .longitude = at.longitude,
                           .clockOffset = offset,
                           .horizon = {.heightOfEye = height}};
  const SunAtMoment sun = *ComputeSunAtMoment(r).sun;
  const double limb = sun.trueAltitude - sun.semiDiameter * ArcMinute;
  return {limb + Saemundsson(limb) * ArcMinute + 1.76 * std::sqrt(height) * ArcMinute, sun};
}

struct FixCase {
  const char* name;
  ChartPoint truth;  // at the last sight
  ChartPoint dr;
  ShipRun run;
  int year, month, day;
  double offset;
  std::vector<double> seconds;
  bool iterated;
};

const FixCase Fixes[] = {
    {"a running fix of three, DR 22 miles off",
     {40.5, -20.25},
     {40 + 20.0 / 60, -(20 + 40.0 / 60)},
     {60, 12},
     2025,
     6,
     10,
     -1,
     {8.5 * 3600, 11 * 3600, 14.25 * 3600},
     false},
    {"two sights at anchor",
     {-33.9, 18.4},
     {-33.8, 18.5},
     {0, 0},
     2024,
     3,
     20,
     2,
     {9 * 3600, 15 * 3600},
     false},
    {"four sights at 62 N in summer",
     {62.1, 5.3},
     {62.2, 5.0},
     {200, 8},
     2009,
     6,
     15,
     1,
     {6 * 3600, 10 * 3600, 14 * 3600, 18 * 3600},
     false},
    {"a DR 60 miles off: reduced again from the first fix",
     {10.2, -60.1},
     {11.0, -60.8},
     {315, 15},
     2030,
     12,
     1,
     -4,
     {8 * 3600, 12 * 3600, 15.5 * 3600},
     true},
};

TEST(SightFixes, TheFixOfSightsMadeAtAKnownPositionComesBackToIt) {
  for (const FixCase& c : Fixes) {
    SCOPED_TRACE(c.name);
    std::vector<SightForFix> sights;
    const double lastSeconds = c.seconds.back();
    for (const double seconds : c.seconds) {
      const ChartPoint at =
          RunAlong(c.truth, c.run.course, c.run.speed * (seconds - lastSeconds) / 3600);
      const Made made = SightAt(at, c.year, c.month, c.day, seconds, c.offset, 10);
      const AltitudeCorrections corrections = CorrectSextantAltitude(
          made.hs, 0, Limb::Lower, {10, 10, 1010}, made.sun.semiDiameter, made.sun.distance);
      sights.push_back({corrections.observedAltitude, made.sun.greenwichHourAngle,
                        made.sun.declination, made.sun.utMjd});
    }
    const SightFix fix = FixOfSights(sights, c.dr, c.run);
    ASSERT_TRUE(fix.fix);
    EXPECT_EQ(fix.iterated, c.iterated);
    // The lines as plotted: from the DR, or reduced again from the first fix, whose intercepts
    // are then short.
    for (const PositionLine& line : fix.lines) {
      if (c.iterated) EXPECT_LT(std::fabs(line.intercept), LongestIntercept);
    }
    const double miles = BearingOf(c.truth, *fix.fix).miles;
    EXPECT_LE(miles, FixTolerance);
    EXPECT_LE(fix.largestDistance, FixTolerance);
    std::printf("%s: the fix %.3f miles from the truth\n", c.name, miles);
  }
}

TEST(SightFixes, LinesNearlyParallelGiveNoFixAndAnAcuteCrossingIsMeasured) {
  const ChartPoint dr{45, -30};
  // Two sights of one azimuth: the Sun at the same place of the sky an instant apart.
  const SightForFix first{30, 10, 5, 60000}, second{30.1, 10, 5, 60000};
  EXPECT_FALSE(FixOfSights({first, second}, dr, {}).fix);
  const SightForFix later{30.1, 30, 5, 60000};
  const SightFix acute = FixOfSights({first, later}, dr, {});
  ASSERT_TRUE(acute.fix);
  EXPECT_LT(acute.crossing, SmallestCrossing);
  EXPECT_GT(acute.crossing, ParallelCrossing);
}

}  // namespace
}  // namespace ortivo::precise
