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
  double heightOfEye = 0;            // metres above the sea
};

struct SunAtMoment {
  double bearing = 0;       // degrees from north through east, 0 up to 360: the true bearing
  double trueAltitude = 0;  // degrees: the centre's geometric altitude above the true horizon
  // degrees: with the standard refraction; none where the Sun is too far below the horizon for
  // the refraction's formula (and for any eye) to see it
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

// The true altitude of the centre on the visible horizon seen from a height of eye: the
// refraction at the horizon (34') less the dip, in degrees.
double VisibleHorizonAltitude(double heightOfEye);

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
