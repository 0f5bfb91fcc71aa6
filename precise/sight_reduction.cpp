#include "precise/sight_reduction.h"

#include <cmath>
#include <numbers>

#include "engine/units.h"

namespace ortivo::precise {

namespace {

inline constexpr double RadiansPerDegree = std::numbers::pi / 180;
inline constexpr double MilesPerDegree = 60;  // a nautical mile is an arc minute of latitude

// Bennett's formula: R = A / tan(Ha + B / (Ha + C)), R in arc minutes, Ha in degrees.
inline constexpr double BennettScale = 1;  // arc minutes
inline constexpr double BennettB = 7.31;   // degrees squared
inline constexpr double BennettC = 4.4;    // degrees

// The IAU 1976 solar parallax: the Sun's equatorial horizontal parallax at one au.
inline constexpr double SolarParallaxAtOneAu = 8.794;  // arc seconds
inline constexpr double ArcSecondsPerMinute = 60;

double Sin(double degrees) { return std::sin(degrees * RadiansPerDegree); }
double Cos(double degrees) { return std::cos(degrees * RadiansPerDegree); }
double Degrees(double radians) { return radians / RadiansPerDegree; }

double Circle(double degrees) {
  const double turned = std::fmod(degrees, FullCircle);
  return turned < 0 ? turned + FullCircle : turned;
}

}  // namespace

double BennettRefraction(double h) {
  if (h >= QuarterCircle) return 0;
  return BennettScale / std::tan((h + BennettB / (h + BennettC)) * RadiansPerDegree);
}

double HorizontalParallax(double distance) {
  return SolarParallaxAtOneAu / ArcSecondsPerMinute / distance;
}

AltitudeCorrections CorrectSextantAltitude(double hs, double indexCorrection, Limb limb,
                                           const ObserverHorizon& horizon, double semiDiameter,
                                           double distance) {
  AltitudeCorrections c;
  c.sextantAltitude = hs;
  c.indexCorrection = indexCorrection;
  c.dip = -DipOfHorizon(horizon) * ArcMinutesPerDegree;
  c.apparentAltitude = hs + (indexCorrection + c.dip) / ArcMinutesPerDegree;
  c.refractionFactor = RefractionFactor(horizon);
  c.standardRefraction = BennettRefraction(c.apparentAltitude);
  c.refraction = -c.standardRefraction * c.refractionFactor;
  c.semiDiameter = limb == Limb::Lower ? semiDiameter : limb == Limb::Upper ? -semiDiameter : 0;
  c.horizontalParallax = HorizontalParallax(distance);
  c.parallax = c.horizontalParallax * Cos(c.apparentAltitude);
  c.observedAltitude =
      c.apparentAltitude + (c.refraction + c.semiDiameter + c.parallax) / ArcMinutesPerDegree;
  return c;
}

ComputedAltitude ComputeAltitude(double latitude, double longitude, double gha, double dec) {
  const double lha = gha + longitude;
  // sin Hc = sin φ sin δ + cos φ cos δ cos LHA; the azimuth from the same triangle, as atan2 of
  // its east and north parts, which holds at every altitude.
  const double sinAltitude = Sin(latitude) * Sin(dec) + Cos(latitude) * Cos(dec) * Cos(lha);
  const double east = -Cos(dec) * Sin(lha);
  const double north = Cos(latitude) * Sin(dec) - Sin(latitude) * Cos(dec) * Cos(lha);
  return {.altitude = Degrees(std::asin(std::fmax(-1.0, std::fmin(1.0, sinAltitude)))),
          .azimuth = Circle(Degrees(std::atan2(east, north)))};
}

ChartPoint RunAlong(const ChartPoint& from, double course, double miles) {
  const double northing = miles * Cos(course) / MilesPerDegree;
  const double latitude = from.latitude + northing;
  const double easting = miles * Sin(course) / MilesPerDegree;
  const double longitude = from.longitude + easting / Cos((from.latitude + latitude) / 2);
  return {.latitude = latitude, .longitude = Circle(longitude + HalfCircle) - HalfCircle};
}

Bearing BearingOf(const ChartPoint& from, const ChartPoint& to) {
  const double northing = (to.latitude - from.latitude) * MilesPerDegree;
  const double difference = Circle(to.longitude - from.longitude + HalfCircle) - HalfCircle;
  const double easting = difference * Cos((from.latitude + to.latitude) / 2) * MilesPerDegree;
  return {.miles = std::hypot(northing, easting),
          .bearing = Circle(Degrees(std::atan2(easting, northing)))};
}

PositionLine LineOfPosition(const ChartPoint& from, double ho, const ComputedAltitude& computed) {
  const double intercept = (ho - computed.altitude) * MilesPerDegree;
  return {.from = from,
          .computedAltitude = computed.altitude,
          .intercept = intercept,
          .azimuth = computed.azimuth,
          .point = RunAlong(from, computed.azimuth, intercept),
          .direction = std::fmod(computed.azimuth + QuarterCircle, HalfCircle)};
}

double MeridianLatitude(double ho, double dec, double nearLatitude) {
  const double zenithDistance = QuarterCircle - ho;
  const double sunSouth = dec + zenithDistance, sunNorth = dec - zenithDistance;
  return std::fabs(sunSouth - nearLatitude) <= std::fabs(sunNorth - nearLatitude) ? sunSouth
                                                                                  : sunNorth;
}

}  // namespace ortivo::precise
