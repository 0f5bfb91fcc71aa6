// The Sun as seen from a place on the Earth at one instant, from the IAU's ERFA routines.
#pragma once

namespace ortivo::precise {

// A place on the Earth, radians: latitude north positive, longitude east positive.
struct GroundPlace {
  double latitude = 0;
  double longitude = 0;
};

// An instant: UT as a Modified Julian Date (days from 1858 November 17, 0 h), and TT - UT.
struct Instant {
  double utMjd = 0;
  double deltaTSeconds = 0;
};

// The Sun's centre at one instant, radians. The altitude is the geometric one (no refraction) seen
// from the Earth's surface; the azimuth is counted from north through east; the declination and
// hour angle are the apparent ones of the true equator and equinox of date.
struct SunSeen {
  double altitude = 0;
  double azimuth = 0;
  double declination = 0;
  double hourAngle = 0;  // -pi..pi, west of the meridian positive
  bool outsideEphemeris =
      false;  // the date lies outside 1900..2100, where the Earth's series is fitted
};

// The Sun's geocentric apparent place at one instant of TT, radians and au: the right ascension and
// declination of the true equator and equinox of date, the distance, and the equation of the
// origins (the Earth rotation angle less the Greenwich apparent sidereal time).
struct ApparentSun {
  double rightAscension = 0;
  double declination = 0;
  double distance = 0;
  double equationOfOrigins = 0;
  bool outsideEphemeris = false;
};

// The chain of SunSeenFrom up to the apparent place, with the equation of the origins of eraGst06
// (eraS06, eraEors) from the same bias-precession-nutation matrix.
ApparentSun ApparentSunAt(double ttMjd);

// Nutation in longitude and in obliquity, radians.
struct Nutation {
  double longitude = 0;
  double obliquity = 0;
};

// The IAU 2000A nutation (eraNut00a) less the IAU 2000B one (eraNut00b): under a milli-arc-second,
// the small and the planetary terms that 2000B leaves out, which change over weeks and years.
Nutation NutationBeyond2000B(double ttMjd);

// The same as ApparentSunAt, with the nutation of IAU 2000B's 77 terms (eraNut00b) plus the part
// of 2000A beyond them given: the matrix of eraPnm06a (eraPfw06, the IAU 2006 adjustments of
// eraNut06a, eraFw2m) at a twentieth of its cost.
ApparentSun ApparentSunWith(double ttMjd, const Nutation& beyond2000B);

// The Sun's horizontal parallax at a distance in au, radians.
double SolarParallax(double distance);

// The Sun's apparent place: ERFA's Earth ephemeris (eraEpv00), the Sun's light time, the annual
// aberration (eraAb), the IAU 2006/2000A bias-precession-nutation (eraPnm06a), then the Greenwich
// apparent sidereal time (eraGst06) and the Sun's horizontal parallax. UT is taken for UT1.
SunSeen SunSeenFrom(const GroundPlace& place, const Instant& instant);

}  // namespace ortivo::precise
