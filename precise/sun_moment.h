// The Sun at one moment of a ship's clock, as a navigator reads it from the almanac: its true
// bearing and altitude, the apparent altitude, the declination, the Greenwich and local hour
// angles, the equation of time and the semi-diameter; and the moment the centre is on the visible
// horizon, when an amplitude is observed. From the same apparent place (sun_position.h), Delta T
// (delta_t.h) and horizon (horizon.h) as the precise day.
#pragma once

#include <optional>

#include "precise/precise_day.h"

namespace ortivo::precise {

struct SunMomentRequest {
  int year = 0, month = 0, day = 0;  // the date of the clock (proleptic Gregorian)
  double seconds = 0;                // of the clock from its midnight, 0 up to 86400
  double latitude = 0;               // degrees, north positive
  double longitude = 0;              // degrees, east positive
  double clockOffset = 0;            // hours of the clock ahead of UT
  ObserverHorizon horizon;           // the height of eye and the air
};

struct SunAtMoment {
  double bearing = 0;       // degrees from north through east, 0 up to 360: the true bearing
  double trueAltitude = 0;  // degrees: the centre's geometric altitude above the true horizon
  // degrees: with the refraction of the horizon's air; none where the Sun is too far below the
  // horizon for the refraction's formula to hold
  std::optional<double> apparentAltitude;
  double declination = 0;         // degrees, apparent, north positive
  double greenwichHourAngle = 0;  // degrees westward from Greenwich's meridian, 0 up to 360
  double localHourAngle = 0;      // degrees westward from the place's meridian, 0 up to 360
  double equationOfTime = 0;      // minutes of time: apparent solar time less mean solar time
  double semiDiameter = 0;        // arc minutes
  double distance = 1;            // au, the Sun's from the Earth's centre
  double deltaT = 0;              // seconds
  double utMjd = 0;               // the moment: UT as a Modified Julian Date
  bool outsideEphemeris = false;  // a date outside 1900..2100
};

struct SunMomentOutcome {
  std::optional<SunAtMoment> sun;
  std::optional<PreciseError> error;
};

SunMomentOutcome ComputeSunAtMoment(const SunMomentRequest& request);

// Whether this build has ERFA's ephemeris: without it every request is refused (WithoutEphemeris).
bool HasEphemeris();

// The standard refraction of a true altitude (degrees), in degrees: Saemundsson's formula
// (Sky and Telescope 72, 1986; Meeus, Astronomical Algorithms, 16.4) for 1010 hPa and 10 C,
// R = 1.02' / tan(h + 10.3 / (h + 5.11)). None below LowestRefractedAltitude.
std::optional<double> StandardRefractionAt(double trueAltitude);
inline constexpr double LowestRefractedAltitude = -1;  // degrees

// The same scaled by the factor of the horizon's air (horizon.h).
std::optional<double> RefractionAt(double trueAltitude, const ObserverHorizon& horizon);

// The true altitude of the centre, in degrees, at which its apparent altitude (by RefractionAt, the
// refraction the apparent altitude is given with) is minus the dip: the centre on the visible
// horizon. None where that horizon lies below LowestRefractedAltitude (an eye above some 145 m in
// the standard air), where the refraction's formula does not hold.
std::optional<double> VisibleHorizonAltitude(const ObserverHorizon& horizon);

// The altitudes a sextant reads from the visible horizon: the apparent altitude of the centre and
// of each limb plus the dip, in degrees; none for one below the refraction's reach.
struct SextantAltitudes {
  std::optional<double> centre, lowerLimb, upperLimb;
};
SextantAltitudes AltitudesAboveVisibleHorizon(const SunAtMoment& sun,
                                              const ObserverHorizon& horizon);

enum class HorizonCrossing { Rising, Setting };

// The moment of the clock's date at which the centre rises to (or sets to) the visible horizon:
// its seconds from the clock's midnight, or the side the Sun stays on all day.
struct HorizonMoment {
  std::optional<double> seconds;
  DaySide side = DaySide::Crosses;
  std::optional<PreciseError> error;
};
HorizonMoment FindHorizonMoment(const SunMomentRequest& dayAndPlace, HorizonCrossing crossing);

}  // namespace ortivo::precise
