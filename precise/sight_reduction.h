// The reduction of a Sun sight, as a navigator's workbook does it: the sextant altitude corrected
// step by step to the observed altitude of the centre (Ho), the computed altitude (Hc) and true
// azimuth (Zn) at the dead-reckoning position from the Sun's Greenwich hour angle and declination,
// and the line of position they give.
#pragma once

#include "precise/horizon.h"

namespace ortivo::precise {

// The limb brought down to the horizon.
enum class Limb { Lower, Upper, Centre };

// Each correction as it is added to the altitude, in arc minutes, and the altitudes between.
struct AltitudeCorrections {
  double sextantAltitude = 0;     // degrees, Hs
  double indexCorrection = 0;     // arc minutes, as given: on the arc negative
  double dip = 0;                 // arc minutes, 0 or below
  double apparentAltitude = 0;    // degrees, Ha = Hs + i + dip
  double refractionFactor = 1;    // of the air (RefractionFactor)
  double standardRefraction = 0;  // arc minutes, the standard air's, 0 or above
  double refraction = 0;          // arc minutes, the air's, as added: 0 or below
  double semiDiameter = 0;        // arc minutes, as added: + lower limb, - upper, 0 centre
  double horizontalParallax = 0;  // arc minutes
  double parallax = 0;            // arc minutes, as added: HP cos Ha
  double observedAltitude = 0;    // degrees, Ho
};

// Bennett's refraction of an apparent altitude (J. Navigation 35, 1982; Meeus, Astronomical
// Algorithms, 16.3) for the standard air, in arc minutes: R = 1' / tan(Ha + 7.31 / (Ha + 4.4)),
// within 0.07' from the horizon up; 0 at the zenith.
double BennettRefraction(double apparentAltitude);

// The Sun's horizontal parallax at a distance in astronomical units, in arc minutes: 8.794"/r.
double HorizontalParallax(double distance);

// The corrections of a sextant altitude (degrees) of a limb, for an index correction (arc
// minutes), the observer's horizon, the Sun's semi-diameter (arc minutes) and distance (au).
AltitudeCorrections CorrectSextantAltitude(double sextantAltitude, double indexCorrection,
                                           Limb limb, const ObserverHorizon& horizon,
                                           double semiDiameter, double distance);

// The Sun's altitude and true azimuth from the centre of the Earth at a place, degrees: the
// navigator's triangle of the pole, the zenith and the Sun.
struct ComputedAltitude {
  double altitude = 0;  // Hc
  double azimuth = 0;   // Zn, from north through east, 0 up to 360
};
ComputedAltitude ComputeAltitude(double latitude, double longitude, double greenwichHourAngle,
                                 double declination);

// A place on the chart, degrees, north and east positive.
struct ChartPoint {
  double latitude = 0;
  double longitude = 0;
};

// The point a distance (nautical miles) along a true course from a place, by plane sailing on the
// middle latitude: within a hundredth of a mile over the tens of miles of a sight's run.
ChartPoint RunAlong(const ChartPoint& from, double course, double miles);

// The distance (nautical miles) and true bearing (degrees) of a place from another, the inverse of
// RunAlong.
struct Bearing {
  double miles = 0;
  double bearing = 0;
};
Bearing BearingOf(const ChartPoint& from, const ChartPoint& to);

// A line of position: the intercept Ho - Hc in nautical miles (toward the Sun positive), the Sun's
// azimuth, the point of the line nearest the place it was reduced from, and the line's direction
// (degrees, 0 up to 180).
struct PositionLine {
  ChartPoint from;              // the position the sight was reduced from
  double computedAltitude = 0;  // degrees, Hc there
  double intercept = 0;         // nautical miles
  double azimuth = 0;           // degrees
  ChartPoint point;             // the intercept point
  double direction = 0;         // degrees
};
PositionLine LineOfPosition(const ChartPoint& from, double observedAltitude,
                            const ComputedAltitude& computed);

// The latitude of a meridian altitude (degrees, observed) of the Sun at a declination, on the side
// of the Sun that a latitude near the observer's (the dead reckoning's) puts it: the zenith
// distance added to the declination when the Sun bears south, taken from it when it bears north.
double MeridianLatitude(double observedAltitude, double declination, double nearLatitude);

}  // namespace ortivo::precise
