// The Sun at a moment against astronomy-engine (tests/data/precise/astronomy_engine_moments.tsv,
// written by tests/precise/reference/make_sun_reference.js) at random places up to 80 degrees and
// random moments: the true bearing and the altitudes within 0.01 degree, the altitude above the
// visible horizon of a random height of eye as much, and the moments on that horizon within a few
// seconds. The run prints the largest difference of each.
#include "precise/sun_moment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "precise/horizon.h"
#include "reference_rows.h"

namespace ortivo::precise {
namespace {

inline constexpr double AngleTolerance = 0.01;              // degrees
inline constexpr double MomentTolerance = 5;                // seconds
inline constexpr double DayStart = -0.5, DayEnd = 86399.5;  // seconds: the window of a date

SunMomentRequest RequestOf(const ReferenceRow& row) {
  SunMomentRequest request;
  std::sscanf(row.Text("date").c_str(), "%d-%d-%d", &request.year, &request.month, &request.day);
  request.seconds = row.Number("seconds");
  request.latitude = row.Number("latitude");
  request.longitude = row.Number("longitude");
  request.clockOffset = row.Number("offset");
  request.horizon.heightOfEye = row.Number("height");
  return request;
}

// Two angles apart, the shorter way round.
double Apart(double a, double b) {
  const double d = std::fmod(std::fabs(a - b), 360);
  return d > 180 ? 360 - d : d;
}

struct Largest {
  double difference = 0;
  int line = 0;
  void add(double d, int at) {
    if (d > difference) *this = {d, at};
  }
};

TEST(SunAtMoment, EveryMomentAgreesWithAstronomyEngine) {
  const std::vector<ReferenceRow> rows = ReadReferenceRows("astronomy_engine_moments.tsv");
  ASSERT_GE(rows.size(), 300u);
  Largest bearing, altitude, refracted, aboveHorizon, declination, hourAngle;
  int refractedRows = 0;
  for (const ReferenceRow& row : rows) {
    const SunMomentOutcome outcome = ComputeSunAtMoment(RequestOf(row));
    ASSERT_TRUE(outcome.sun) << "line " << row.line;
    const SunAtMoment& sun = *outcome.sun;
    const auto check = [&](const char* what, double ours, double theirs, Largest& largest) {
      const double d = Apart(ours, theirs);
      EXPECT_LE(d, AngleTolerance)
          << what << " at line " << row.line << ": " << ours << " against " << theirs;
      largest.add(d, row.line);
    };
    EXPECT_GE(sun.bearing, 0);
    EXPECT_LT(sun.bearing, 360);
    check("bearing", sun.bearing, row.Number("azimuth"), bearing);
    check("true altitude", sun.trueAltitude, row.Number("altitude"), altitude);
    check("declination", sun.declination, row.Number("declination"), declination);
    check("local hour angle", sun.localHourAngle, row.Number("hour_angle"), hourAngle);
    // Below -1 degree the reference tapers its refraction off; ours gives no apparent altitude.
    EXPECT_EQ(sun.apparentAltitude.has_value(), sun.trueAltitude >= LowestRefractedAltitude)
        << "line " << row.line;
    if (sun.apparentAltitude) {
      check("apparent altitude", *sun.apparentAltitude, row.Number("refracted"), refracted);
      // What a sextant reads from the visible horizon: the apparent altitude and the dip.
      const double dip = 1.76 / 60 * std::sqrt(row.Number("height"));
      check("above the visible horizon",
            *AltitudesAboveVisibleHorizon(sun, RequestOf(row).horizon).centre,
            row.Number("refracted") + dip, aboveHorizon);
      ++refractedRows;
    }
    // The Greenwich hour angle is the local one less the east longitude.
    EXPECT_NEAR(Apart(sun.greenwichHourAngle + row.Number("longitude"), sun.localHourAngle), 0,
                1e-9);
  }
  EXPECT_GT(refractedRows, 100);
  for (const auto& [name, largest] : {std::pair{"bearing", bearing},
                                      {"true altitude", altitude},
                                      {"apparent altitude", refracted},
                                      {"above the visible horizon", aboveHorizon},
                                      {"declination", declination},
                                      {"local hour angle", hourAngle}}) {
    std::printf("largest difference, %s: %.5f degrees (line %d)\n", name, largest.difference,
                largest.line);
  }
}

TEST(SunAtMoment, TheVisibleHorizonMomentsAgreeWithAstronomyEngine) {
  const std::vector<ReferenceRow> rows = ReadReferenceRows("astronomy_engine_moments.tsv");
  Largest largest;
  int compared = 0;
  for (const ReferenceRow& row : rows) {
    for (const auto& [crossing, column] :
         {std::pair{HorizonCrossing::Rising, "rise"}, std::pair{HorizonCrossing::Setting, "set"}}) {
      const SunMomentRequest request = RequestOf(row);
      // The same horizon: where the refracted altitude is minus the dip.
      EXPECT_NEAR(*VisibleHorizonAltitude(request.horizon), row.Number("horizon"), 2e-6)
          << "line " << row.line;
      const HorizonMoment ours = FindHorizonMoment(request, crossing);
      ASSERT_FALSE(ours.error) << "line " << row.line;
      const std::optional<double> theirs = row.Seconds(column);
      if (ours.seconds && theirs) {
        const double d = std::fabs(*ours.seconds - *theirs);
        EXPECT_LE(d, MomentTolerance) << column << " at line " << row.line;
        largest.add(d, row.line);
        ++compared;
        // At that moment the centre stands on the visible horizon.
        SunMomentRequest at = request;
        at.seconds = *ours.seconds;
        const SunAtMoment sun = *ComputeSunAtMoment(at).sun;
        EXPECT_NEAR(sun.trueAltitude, *VisibleHorizonAltitude(at.horizon), 1e-4);
        EXPECT_NEAR(*sun.apparentAltitude, -DipOfHorizon(at.horizon), 1e-4);
      } else if (ours.seconds || theirs) {
        // Only one: a grazing, or so near the date's edge that the other puts it on the next date.
        const double only = ours.seconds ? *ours.seconds : *theirs;
        EXPECT_TRUE(only - DayStart <= MomentTolerance * 60 ||
                    DayEnd - only <= MomentTolerance * 60)
            << column << " at line " << row.line << ": only " << (ours.seconds ? "ours" : "theirs");
      }
    }
  }
  EXPECT_GT(compared, 400);
  std::printf("largest difference, moment on the visible horizon: %.2f s (line %d)\n",
              largest.difference, largest.line);
}

TEST(SunAtMoment, TheEquationOfTimeIsTheLeadOfTheTransit) {
  // At the upper transit the local hour angle is 0: the clock reads 12 h less the equation of
  // time less the longitude's time, plus the clock's offset.
  for (const auto& [year, month, day] :
       {std::tuple{2009, 2, 11}, {2009, 5, 14}, {2009, 7, 26}, {2009, 11, 3}, {2009, 12, 25}}) {
    const PreciseRequest dayRequest{.year = year,
                                    .month = month,
                                    .day = day,
                                    .latitude = 55.75,
                                    .longitude = 37.6,
                                    .clockOffset = 3};
    const PreciseOutcome precise = ComputePreciseDay(dayRequest);
    ASSERT_TRUE(precise.day && precise.day->transit);
    const SunMomentRequest at{.year = year,
                              .month = month,
                              .day = day,
                              .seconds = *precise.day->transit,
                              .latitude = 55.75,
                              .longitude = 37.6,
                              .clockOffset = 3};
    const SunAtMoment sun = *ComputeSunAtMoment(at).sun;
    EXPECT_NEAR(Apart(sun.localHourAngle, 0), 0, 1e-4);
    const double clockMinutes = 12 * 60 - sun.equationOfTime - 37.6 * 4 + 3 * 60;
    EXPECT_NEAR(*precise.day->transit / 60, clockMinutes, 1.0 / 60) << month << "/" << day;
  }
}

TEST(SunAtMoment, TheSemiDiameterFollowsTheSunsDistance) {
  // Largest at perihelion (early January), smallest at aphelion (early July): 16.3' and 15.7'.
  const auto semiDiameter = [](int month, int day) {
    return ComputeSunAtMoment({.year = 2009, .month = month, .day = day, .seconds = 43200})
        .sun->semiDiameter;
  };
  EXPECT_NEAR(semiDiameter(1, 4), 16.26, 0.02);
  EXPECT_NEAR(semiDiameter(7, 4), 15.73, 0.02);
}

TEST(SunAtMoment, RefusesWhatIsNoMoment) {
  struct Case {
    SunMomentRequest request;
    PreciseError error;
  };
  const Case cases[] = {
      {{.year = 2009, .month = 2, .day = 30, .seconds = 0}, PreciseError::BadDate},
      {{.year = 2009, .month = 2, .day = 3, .seconds = 0, .latitude = 91},
       PreciseError::BadLatitude},
      {{.year = 2009, .month = 2, .day = 3, .seconds = 86401}, PreciseError::BadTime},
      {{.year = 2009, .month = 2, .day = 3, .seconds = -1}, PreciseError::BadTime},
      {{.year = 2009, .month = 2, .day = 3, .seconds = 0, .horizon = {.heightOfEye = -1}},
       PreciseError::BadHeightOfEye},
  };
  for (const Case& c : cases) {
    const SunMomentOutcome outcome = ComputeSunAtMoment(c.request);
    EXPECT_FALSE(outcome.sun);
    EXPECT_EQ(outcome.error, c.error);
  }
}

// The horizon's air scales the refraction of the apparent altitude and nothing else.
TEST(SunAtMoment, TheAirScalesTheApparentAltitudesRefraction) {
  const SunMomentRequest standard{.year = 2009,
                                  .month = 12,
                                  .day = 15,
                                  .seconds = 9 * 3600,
                                  .latitude = 55.75,
                                  .longitude = 37.6,
                                  .clockOffset = 3,
                                  .horizon = {}};
  const SunAtMoment atStandard = *ComputeSunAtMoment(standard).sun;
  for (const ObserverHorizon air : {ObserverHorizon{.temperature = -20, .pressure = 1040},
                                    ObserverHorizon{.temperature = 35, .pressure = 990}}) {
    SunMomentRequest request = standard;
    request.horizon = air;
    const SunAtMoment sun = *ComputeSunAtMoment(request).sun;
    EXPECT_EQ(sun.trueAltitude, atStandard.trueAltitude);
    EXPECT_EQ(sun.bearing, atStandard.bearing);
    EXPECT_NEAR(*sun.apparentAltitude - sun.trueAltitude,
                (*atStandard.apparentAltitude - atStandard.trueAltitude) * RefractionFactor(air),
                1e-12);
    EXPECT_NE(*sun.apparentAltitude, *atStandard.apparentAltitude);
  }
  SunMomentRequest hot = standard;
  hot.horizon.temperature = 61;
  EXPECT_EQ(ComputeSunAtMoment(hot).error, PreciseError::BadTemperature);
  SunMomentRequest low = standard;
  low.horizon.pressure = 800;
  EXPECT_EQ(ComputeSunAtMoment(low).error, PreciseError::BadPressure);
}

// Above some 145 m the visible horizon lies below the refraction formula's reach: refused, never a
// horizon of another refraction.
TEST(SunAtMoment, AHorizonBelowTheRefractionsReachIsRefused) {
  EXPECT_TRUE(VisibleHorizonAltitude({.heightOfEye = 140}));
  EXPECT_FALSE(VisibleHorizonAltitude({.heightOfEye = 150}));
  SunMomentRequest high{
      .year = 2009, .month = 12, .day = 15, .latitude = 55.75, .longitude = 37.6, .clockOffset = 3};
  high.horizon.heightOfEye = 150;
  const HorizonMoment moment = FindHorizonMoment(high, HorizonCrossing::Rising);
  EXPECT_FALSE(moment.seconds);
  EXPECT_EQ(moment.error, PreciseError::HorizonBelowRefraction);
}

TEST(SunAtMoment, APolarNightHasNoRisingAndAPolarDayNoSetting) {
  const SunMomentRequest night{
      .year = 2009, .month = 12, .day = 15, .latitude = 78.2, .longitude = 15.6, .clockOffset = 1};
  const HorizonMoment rising = FindHorizonMoment(night, HorizonCrossing::Rising);
  EXPECT_FALSE(rising.seconds);
  EXPECT_EQ(rising.side, DaySide::AlwaysBelow);
  SunMomentRequest day = night;
  day.month = 6;
  const HorizonMoment setting = FindHorizonMoment(day, HorizonCrossing::Setting);
  EXPECT_FALSE(setting.seconds);
  EXPECT_EQ(setting.side, DaySide::AlwaysAbove);
}

TEST(SunAtMoment, TheHeightOfEyeLowersTheHorizonAndTheSunRisesEarlier) {
  const SunMomentRequest sea{
      .year = 2009, .month = 12, .day = 15, .latitude = 55.75, .longitude = 37.6, .clockOffset = 3};
  SunMomentRequest bridge = sea;
  bridge.horizon.heightOfEye = 16;
  // One refraction: on the visible horizon the apparent altitude is minus the dip.
  const double horizon = *VisibleHorizonAltitude(bridge.horizon);
  EXPECT_NEAR(horizon + *RefractionAt(horizon, bridge.horizon), -DipOfHorizon(16), 1e-12);
  const double atSea = *FindHorizonMoment(sea, HorizonCrossing::Rising).seconds;
  const double fromBridge = *FindHorizonMoment(bridge, HorizonCrossing::Rising).seconds;
  EXPECT_LT(fromBridge, atSea - 30);
}

}  // namespace
}  // namespace ortivo::precise

namespace ortivo::precise {
namespace {

TEST(PreciseDayAngles, TheSettingAzimuthAndTheTransitAltitudeAreTheSunsAtThoseMoments) {
  for (const double latitude : {-60.0, -33.9, 0.0, 28.6, 55.75, 63.0}) {
    const PreciseRequest r{.year = 2009,
                           .month = 6,
                           .day = 15,
                           .latitude = latitude,
                           .longitude = 37.6,
                           .clockOffset = 3};
    const PreciseDay day = *ComputePreciseDay(r).day;
    ASSERT_TRUE(day.sun.down && day.transit && day.azimuthAtSet && day.altitudeAtTransit)
        << latitude;
    const auto sunAt = [&](double seconds) {
      return *ComputeSunAtMoment({.year = 2009,
                                  .month = 6,
                                  .day = 15,
                                  .seconds = seconds,
                                  .latitude = latitude,
                                  .longitude = 37.6,
                                  .clockOffset = 3})
                  .sun;
    };
    EXPECT_NEAR(*day.azimuthAtSet, sunAt(*day.sun.down).bearing, 1e-6) << latitude;
    EXPECT_NEAR(*day.altitudeAtTransit, sunAt(*day.transit).trueAltitude, 1e-6) << latitude;
    // The evening mirrors the morning about the meridian, but for the day's drift of declination.
    EXPECT_NEAR(*day.azimuthAtSet, 360 - *day.azimuthAtRise, 0.5) << latitude;
    // At the transit the altitude is 90 less the zenith distance |latitude - declination|.
    EXPECT_NEAR(*day.altitudeAtTransit, 90 - std::fabs(latitude - sunAt(*day.transit).declination),
                0.01)
        << latitude;
  }
}

TEST(PreciseDayAngles, APolarNightHasNeither) {
  const PreciseDay day = *ComputePreciseDay({.year = 2009,
                                             .month = 12,
                                             .day = 15,
                                             .latitude = 78.2,
                                             .longitude = 15.6,
                                             .clockOffset = 1})
                              .day;
  EXPECT_FALSE(day.azimuthAtSet);
  EXPECT_TRUE(day.altitudeAtTransit);  // the transit is there, below the horizon
  EXPECT_LT(*day.altitudeAtTransit, 0);
}

}  // namespace
}  // namespace ortivo::precise
