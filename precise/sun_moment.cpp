#include "precise/sun_moment.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

#include "engine/units.h"
#include "precise/delta_t.h"
#include "precise/horizon.h"
#include "precise/sun_moment_parts.h"

namespace ortivo::precise {

namespace {

inline constexpr double HoursPerDay = 24;
inline constexpr double SecondsPerDay = ERFA_DAYSEC;
inline constexpr double MinutesOfTimePerDegree = 4;

// The Sun's semi-diameter at one astronomical unit, from the IAU 2015 nominal solar radius.
inline constexpr double SemiDiameterAtOneAu = 959.63 / 60;  // arc minutes

double Degrees(double radians) { return radians * ERFA_DR2D; }
double Radians(double degrees) { return degrees / ERFA_DR2D; }

}  // namespace

std::optional<PreciseError> MomentRefusal(const SunMomentRequest& r) {
  if (const auto refusal =
          PlaceRefusal(r.year, r.month, r.day, r.latitude, r.longitude, r.clockOffset, r.horizon)) {
    return refusal;
  }
  if (!(r.seconds >= 0 && r.seconds <= SecondsPerDay)) return PreciseError::BadTime;
  return std::nullopt;
}

// The Sun's distance from the Earth in astronomical units at TT (the geometric one: the light
// time changes it by less than 1e-7 au).
double SunDistance(double ttMjd) {
  double heliocentric[2][3], barycentric[2][3];
  eraEpv00(ERFA_DJM0, ttMjd, heliocentric, barycentric);
  return eraPm(heliocentric[0]);
}

MomentInstant InstantOf(const SunMomentRequest& r) {
  double djm0, midnightMjd;
  eraCal2jd(r.year, r.month, r.day, &djm0, &midnightMjd);
  const double utMjd = midnightMjd + (r.seconds / ERFA_DAYSEC) - r.clockOffset / HoursPerDay;
  // Delta T of the clock's month, as the precise day takes it.
  const double deltaT = DeltaTSeconds(MidMonthYear(r.year, r.month));
  return {.utMjd = utMjd, .ttMjd = utMjd + deltaT / ERFA_DAYSEC, .deltaT = deltaT};
}

SunAtMoment SunAtMomentOf(const SunMomentRequest& r, const MomentInstant& instant,
                          const SunSeen& seen, double sunDistance) {
  const double longitude = Radians(r.longitude);
  SunAtMoment sun;
  sun.bearing = Degrees(eraAnp(seen.azimuth));
  sun.trueAltitude = Degrees(seen.altitude);
  if (const auto refraction = RefractionAt(sun.trueAltitude, r.horizon)) {
    sun.apparentAltitude = sun.trueAltitude + *refraction;
  }
  sun.declination = Degrees(seen.declination);
  sun.localHourAngle = Degrees(eraAnp(seen.hourAngle));
  sun.greenwichHourAngle = Degrees(eraAnp(seen.hourAngle - longitude));
  // The mean sun's Greenwich hour angle is UT less 12 h; the true sun's runs ahead of it by the
  // equation of time.
  const double utFraction = instant.utMjd - std::floor(instant.utMjd);
  const double meanHourAngle = utFraction * 2 * HalfCircle - HalfCircle;
  sun.equationOfTime =
      Degrees(eraAnpm(Radians(sun.greenwichHourAngle - meanHourAngle))) * MinutesOfTimePerDegree;
  sun.distance = sunDistance;
  sun.semiDiameter = SemiDiameterAtOneAu / sunDistance;
  sun.deltaT = instant.deltaT;
  sun.utMjd = instant.utMjd;
  sun.outsideEphemeris = seen.outsideEphemeris;
  return sun;
}

bool HasEphemeris() { return true; }

SunMomentOutcome ComputeSunAtMoment(const SunMomentRequest& r) {
  if (const auto refusal = MomentRefusal(r)) return {.sun = std::nullopt, .error = refusal};
  const MomentInstant instant = InstantOf(r);
  const GroundPlace place{.latitude = Radians(r.latitude), .longitude = Radians(r.longitude)};
  const SunSeen seen =
      SunSeenFrom(place, {.utMjd = instant.utMjd, .deltaTSeconds = instant.deltaT});
  return {.sun = SunAtMomentOf(r, instant, seen, SunDistance(instant.ttMjd)),
          .error = std::nullopt};
}

HorizonMoment FindHorizonMoment(const SunMomentRequest& r, HorizonCrossing crossing) {
  if (const auto refusal = MomentRefusal(r)) {
    return {.seconds = std::nullopt, .side = DaySide::Crosses, .error = refusal};
  }
  const std::optional<double> horizonAltitude = VisibleHorizonAltitude(r.horizon);
  if (!horizonAltitude) {
    return {.seconds = std::nullopt,
            .side = DaySide::Crosses,
            .error = PreciseError::HorizonBelowRefraction};
  }
  // The precise day's search, with the visible horizon's altitude of the centre in the place of
  // the end of civil twilight.
  const PreciseRequest day{.year = r.year,
                           .month = r.month,
                           .day = r.day,
                           .latitude = r.latitude,
                           .longitude = r.longitude,
                           .clockOffset = r.clockOffset,
                           .horizon = r.horizon,
                           .civilAltitude = *horizonAltitude,
                           .targets = {}};
  const PreciseOutcome outcome = ComputePreciseDay(day);
  if (!outcome.day)
    return {.seconds = std::nullopt, .side = DaySide::Crosses, .error = outcome.error};
  const AltitudeCrossings& horizon = outcome.day->civil;
  return {.seconds = crossing == HorizonCrossing::Rising ? horizon.up : horizon.down,
          .side = horizon.side,
          .error = std::nullopt};
}

}  // namespace ortivo::precise
