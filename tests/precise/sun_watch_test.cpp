// The watch's interpolated Sun against the full chain at the same moments: every value of the full
// chain within the bounds given with it, at random places and moments of 1901..2099, and at the
// moments where the bounds matter most (the Sun near the zenith, due north or south, on the
// meridian, where the refraction starts). The run prints the largest difference of the
// interpolated values from the full chain's.
#include "precise/sun_watch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>

namespace ortivo::precise {
namespace {

// A tenth of the difference the bounds allow: the interpolation follows the full chain to a few
// units of the doubles' rounding.
inline constexpr double MostInterpolationError = 1e-11 * 180 / M_PI;  // degrees

std::string Named(const SunMomentRequest& r) {
  char text[160];
  std::snprintf(text, sizeof text, "%d-%02d-%02d %.0f s, %.6f %.6f, UTC%+g", r.year, r.month, r.day,
                r.seconds, r.latitude, r.longitude, r.clockOffset);
  return text;
}

void ExpectWithin(double value, double low, double high, const char* name,
                  const SunMomentRequest& r) {
  EXPECT_TRUE(low <= value && value <= high)
      << name << " " << value << " outside " << low << ".." << high << " at " << Named(r);
}

struct Largest {
  double angle = 0;  // degrees: declination, hour angle, true altitude
  int unbounded = 0, moments = 0;
};

// The moment estimated from the nodes against the full chain: inside the bounds, and near.
void Check(WatchNodes& nodes, const SunMomentRequest& r, Largest& largest) {
  const SunMomentOutcome full = ComputeSunAtMoment(r);
  const SunMomentEstimate estimate = EstimateSunAtMoment(nodes, r);
  ASSERT_TRUE(full.sun.has_value()) << Named(r);
  ASSERT_FALSE(estimate.error.has_value()) << Named(r);
  ++largest.moments;
  if (!estimate.bounds) {
    ++largest.unbounded;
    return;
  }
  const SunAtMoment& f = *full.sun;
  const SunMomentBounds& b = *estimate.bounds;
  ExpectWithin(f.bearing, b.low.bearing, b.high.bearing, "bearing", r);
  ExpectWithin(f.trueAltitude, b.low.trueAltitude, b.high.trueAltitude, "true altitude", r);
  ASSERT_EQ(f.apparentAltitude.has_value(), b.low.apparentAltitude.has_value()) << Named(r);
  if (f.apparentAltitude) {
    ExpectWithin(*f.apparentAltitude, *b.low.apparentAltitude, *b.high.apparentAltitude,
                 "apparent altitude", r);
  }
  ExpectWithin(f.declination, b.low.declination, b.high.declination, "declination", r);
  ExpectWithin(f.greenwichHourAngle, b.low.greenwichHourAngle, b.high.greenwichHourAngle,
               "Greenwich hour angle", r);
  ExpectWithin(f.localHourAngle, b.low.localHourAngle, b.high.localHourAngle, "local hour angle",
               r);
  ExpectWithin(f.equationOfTime, b.low.equationOfTime, b.high.equationOfTime, "equation of time",
               r);
  ExpectWithin(f.semiDiameter, b.low.semiDiameter, b.high.semiDiameter, "semi-diameter", r);
  EXPECT_EQ(b.sun.deltaT, f.deltaT) << Named(r);
  EXPECT_EQ(b.sun.utMjd, f.utMjd) << Named(r);
  EXPECT_EQ(b.sun.outsideEphemeris, f.outsideEphemeris) << Named(r);
  const double apart = std::max(
      {std::fabs(b.sun.declination - f.declination), std::fabs(b.sun.trueAltitude - f.trueAltitude),
       std::fabs(std::remainder(b.sun.localHourAngle - f.localHourAngle, 360))});
  EXPECT_LT(apart, MostInterpolationError) << Named(r);
  largest.angle = std::max(largest.angle, apart);
}

TEST(SunWatch, TheFullChainLiesWithinTheBoundsOfEveryMoment) {
  std::mt19937 random(20091215);
  const auto uniform = [&](double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random);
  };
  Largest largest;
  // Runs of moments from 1 s to 59 min apart that share their nodes, as a table's rows do.
  for (int run = 0; run < 400; ++run) {
    SunMomentRequest r{.year = 1901 + static_cast<int>(random() % 199),
                       .month = 1 + static_cast<int>(random() % 12),
                       .day = 1 + static_cast<int>(random() % 28),
                       .seconds = 0,
                       .latitude = uniform(-89.9, 89.9),
                       .longitude = uniform(-180, 180),
                       .clockOffset = std::round(uniform(-12, 14)),
                       .horizon = {}};
    const double step = 1 + std::floor(uniform(0, 3540));
    WatchNodes nodes;
    for (double seconds = std::floor(uniform(0, 3600)); seconds < 86400; seconds += step * 7) {
      r.seconds = seconds;
      Check(nodes, r, largest);
    }
  }
  std::printf(
      "largest difference of the interpolated angles: %.3g degrees; %d of %d moments "
      "without bounds\n",
      largest.angle, largest.unbounded, largest.moments);
}

// The full chain's Sun at a place and moment, to place the observer under it or beside it.
SunAtMoment FullAt(const SunMomentRequest& r) { return *ComputeSunAtMoment(r).sun; }

TEST(SunWatch, TheBoundsHoldWhereTheyMatterMost) {
  Largest largest;
  const SunMomentRequest at{.year = 2009,
                            .month = 6,
                            .day = 15,
                            .seconds = 43200,
                            .latitude = 0,
                            .longitude = 0,
                            .clockOffset = 0,
                            .horizon = {}};
  const SunAtMoment sun = FullAt(at);
  // Under the Sun: at its declination, on the meridian where its hour angle is 0.
  SunMomentRequest zenith = at;
  zenith.latitude = sun.declination;
  zenith.longitude = std::remainder(-sun.greenwichHourAngle, 360);
  for (const double seconds : {-1.0, -0.25, 0.0, 0.25, 1.0}) {
    SunMomentRequest r = zenith;
    r.seconds += seconds;
    for (const double north : {-1e-6, 0.0, 1e-6, 1e-3}) {
      r.latitude = zenith.latitude + north;
      WatchNodes nodes;
      Check(nodes, r, largest);
    }
  }
  // On the meridian north and south of the Sun (bearing 0 and 180, hour angle 0) and at midnight.
  for (const double latitude : {-60.0, 70.0, 89.9}) {
    for (const double hourAngle : {0.0, 1e-9, -1e-9, 180.0}) {
      SunMomentRequest r = at;
      r.latitude = latitude;
      r.longitude = std::remainder(-sun.greenwichHourAngle + hourAngle, 360);
      WatchNodes nodes;
      Check(nodes, r, largest);
    }
  }
  // Where the refraction starts: the true altitude near -1 degree, found by bisection on the clock.
  SunMomentRequest r = at;
  r.latitude = 50;
  double before = 0, after = 43200;  // the Sun below -1 degree at midnight, above it at noon
  for (int i = 0; i < 60; ++i) {
    r.seconds = (before + after) / 2;
    (FullAt(r).trueAltitude < -1 ? before : after) = r.seconds;
  }
  for (const double seconds : {-1e-3, 0.0, 1e-3}) {
    r.seconds = after + seconds;
    WatchNodes nodes;
    Check(nodes, r, largest);
  }
  std::printf("%d of %d moments without bounds\n", largest.unbounded, largest.moments);
}

TEST(SunWatch, ARequestTheFullChainRefusesIsRefused) {
  WatchNodes nodes;
  SunMomentRequest r{.year = 2009, .month = 2, .day = 30};
  EXPECT_EQ(EstimateSunAtMoment(nodes, r).error, ComputeSunAtMoment(r).error);
  r = {.year = 2009, .month = 2, .day = 3, .seconds = 86401};
  EXPECT_EQ(EstimateSunAtMoment(nodes, r).error, PreciseError::BadTime);
}

}  // namespace
}  // namespace ortivo::precise
