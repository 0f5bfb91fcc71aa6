#include "precise/sun_position.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

namespace ortivo::precise {

namespace {

// The Sun's equatorial horizontal parallax at one astronomical unit (IAU 1976 solar parallax).
inline constexpr double SolarParallaxAtOneAu = 8.794148 * ERFA_DAS2R;  // radians

double Length(const double v[3]) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

// The Sun from the Earth when its light left it, with the annual aberration, on the true equator
// and equinox of date; the matrix it used.
struct OfDate {
  double direction[3];
  double distance;
  double npb[3][3];
  bool outsideEphemeris;
};

// The bias-precession-nutation matrix of eraPnm06a, with the IAU 2000B nutation plus the part of
// 2000A beyond it, adjusted to the IAU 2006 precession as eraNut06a adjusts 2000A.
void MatrixWith(double ttMjd, const Nutation& beyond2000B, double npb[3][3]) {
  double gamb, phib, psib, epsa;
  eraPfw06(ERFA_DJM0, ttMjd, &gamb, &phib, &psib, &epsa);
  double dp, de;
  eraNut00b(ERFA_DJM0, ttMjd, &dp, &de);
  dp += beyond2000B.longitude;
  de += beyond2000B.obliquity;
  const double centuries = (ERFA_DJM0 - ERFA_DJ00 + ttMjd) / ERFA_DJC;
  const double j2Rate = -2.7774e-6 * centuries;  // eraNut06a's factor for the Earth's J2 rate
  constexpr double Obliquity2006 = 0.4697e-6;    // and for the IAU 2006 obliquity
  dp += dp * (Obliquity2006 + j2Rate);
  de += de * j2Rate;
  eraFw2m(gamb, phib, psib + dp, epsa + de, npb);
}

// The nutation of the matrix: eraPnm06a's own, or 2000B's plus the part of 2000A beyond it.
OfDate SunOfDate(double ttMjd, const Nutation* beyond2000B = nullptr) {
  OfDate result;
  // The Earth's heliocentric and barycentric position and velocity (au, au/day); TT stands for
  // TDB, which it follows within 2 ms.
  double heliocentric[2][3], barycentric[2][3];
  const int ephemerisStatus = eraEpv00(ERFA_DJM0, ttMjd, heliocentric, barycentric);

  // The Sun from the Earth when its light left it: the geometric direction less the Sun's own
  // barycentric motion over the light time.
  double toSun[3];
  for (int i = 0; i < 3; ++i) toSun[i] = -heliocentric[0][i];
  const double lightTime = Length(toSun) / ERFA_DC;  // days
  for (int i = 0; i < 3; ++i) {
    const double sunVelocity = barycentric[1][i] - heliocentric[1][i];
    toSun[i] -= lightTime * sunVelocity;
  }
  const double distance = Length(toSun);  // au

  // Annual aberration: the Earth's barycentric velocity in units of the speed of light.
  double natural[3], velocity[3], proper[3];
  for (int i = 0; i < 3; ++i) {
    natural[i] = toSun[i] / distance;
    velocity[i] = barycentric[1][i] / ERFA_DC;
  }
  const double inverseLorentz = std::sqrt(
      1 - (velocity[0] * velocity[0] + velocity[1] * velocity[1] + velocity[2] * velocity[2]));
  eraAb(natural, velocity, distance, inverseLorentz, proper);

  // To the true equator and equinox of date.
  if (beyond2000B != nullptr) {
    MatrixWith(ttMjd, *beyond2000B, result.npb);
  } else {
    eraPnm06a(ERFA_DJM0, ttMjd, result.npb);
  }
  eraRxp(result.npb, proper, result.direction);
  result.distance = distance;
  result.outsideEphemeris = ephemerisStatus != 0;
  return result;
}

// The apparent place and the equation of the origins of eraGst06 from the place of date.
ApparentSun ApparentOf(double ttMjd, OfDate sun) {
  ApparentSun result;
  eraC2s(sun.direction, &result.rightAscension, &result.declination);
  double x, y;
  eraBpn2xy(sun.npb, &x, &y);
  result.equationOfOrigins = eraEors(sun.npb, eraS06(ERFA_DJM0, ttMjd, x, y));
  result.distance = sun.distance;
  result.outsideEphemeris = sun.outsideEphemeris;
  return result;
}

}  // namespace

double SolarParallax(double distance) { return SolarParallaxAtOneAu / distance; }

ApparentSun ApparentSunAt(double ttMjd) { return ApparentOf(ttMjd, SunOfDate(ttMjd)); }

ApparentSun ApparentSunWith(double ttMjd, const Nutation& beyond2000B) {
  return ApparentOf(ttMjd, SunOfDate(ttMjd, &beyond2000B));
}

Nutation NutationBeyond2000B(double ttMjd) {
  double dpA, deA, dpB, deB;
  eraNut00a(ERFA_DJM0, ttMjd, &dpA, &deA);
  eraNut00b(ERFA_DJM0, ttMjd, &dpB, &deB);
  return {.longitude = dpA - dpB, .obliquity = deA - deB};
}

// eraAtci13 and its kin would give the same place through the CIO, but they reduce a catalogue
// star (space motion, parallax, light bending by the Sun): the Sun's own place comes from the
// ephemeris and needs only the light time and the aberration, so the equinox chain below keeps
// each step to one call and gives the apparent right ascension that the sidereal time needs.
SunSeen SunSeenFrom(const GroundPlace& place, const Instant& instant) {
  const double ttMjd = instant.utMjd + instant.deltaTSeconds / ERFA_DAYSEC;
  OfDate sun = SunOfDate(ttMjd);
  double rightAscension, declination;
  eraC2s(sun.direction, &rightAscension, &declination);

  const double siderealTime = eraGst06(ERFA_DJM0, instant.utMjd, ERFA_DJM0, ttMjd, sun.npb);
  const double hourAngle = eraAnpm(siderealTime + place.longitude - rightAscension);

  double azimuth, geocentricAltitude;
  eraHd2ae(hourAngle, declination, place.latitude, &azimuth, &geocentricAltitude);
  // From the centre of the Earth to its surface: the parallax lowers the Sun by p cos(altitude).
  const double parallax = SolarParallax(sun.distance);
  const double altitude = geocentricAltitude - parallax * std::cos(geocentricAltitude);

  return {.altitude = altitude,
          .azimuth = azimuth,
          .declination = declination,
          .hourAngle = hourAngle,
          .outsideEphemeris = sun.outsideEphemeris};
}

}  // namespace ortivo::precise
