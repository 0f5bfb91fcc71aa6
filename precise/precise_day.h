// The precise opinion of one date: the Sun's rising, setting, transit and twilights from its
// apparent place (sun_position.h), UT from Delta T (delta_t.h), at the altitudes of horizon.h.
// Never used by the window's lines, which follow the published low-precision method.
#pragma once

#include <optional>
#include <string_view>

#include "precise/horizon.h"
#include "precise/sun_table.h"

namespace ortivo::precise {

// Instants of one altitude's crossings, seconds from the clock's midnight of the date (below 0 for
// the evening before, from 86400 on for the day after).
struct CrossingTargets {
  std::optional<double> up;
  std::optional<double> down;
};

// The program's own instants of the day's events: a precise event with a target is the crossing
// nearest it (within half a day, on whichever date it falls), so that both opinions speak of the
// same night; one without a target is the date's own.
struct EventTargets {
  CrossingTargets sun, civil, nautical, astronomical;
  std::optional<double> transit;
};

struct PreciseRequest {
  int year = 0, month = 0, day = 0;  // the date of the clock (proleptic Gregorian)
  double latitude = 0;               // degrees, north positive
  double longitude = 0;              // degrees, east positive
  double clockOffset = 0;            // hours of the clock ahead of UT
  ObserverHorizon horizon;           // the height of eye and the air
  double civilAltitude = -6;         // degrees: the altitude of the centre that ends civil twilight
  EventTargets targets;              // none: each event is the date's own
};

// What the library refuses, in the order it tests.
enum class PreciseError {
  BadDate,
  BadLatitude,
  BadLongitude,
  BadClockOffset,
  BadHeightOfEye,
  BadTemperature,
  BadPressure,
  BadCivilAltitude,
  BadTime,                 // a moment of the clock outside its day (sun_moment.h)
  HorizonBelowRefraction,  // the visible horizon lies below the refraction's reach (sun_moment.h)
  WithoutEphemeris,        // the program was built without ERFA
};

// The message for a refused request.
std::string_view PreciseErrorText(PreciseError error);

// Where the Sun's centre stands against one altitude over the clock's day.
enum class DaySide {
  Crosses,      // at least one crossing
  AlwaysAbove,  // all day above (for the rising altitude: polar day)
  AlwaysBelow,  // all day below (polar night)
};

// The crossings of one altitude, in seconds from the clock's midnight: upward in the morning,
// downward in the evening. Without a target each lies in the date (0 up to 86400), the one nearest
// the day's upper transit where the day holds two; with one it is the crossing nearest the target,
// which may lie on the day before or after. The side is AlwaysAbove or AlwaysBelow only where the
// date holds no crossing and none was paired.
struct AltitudeCrossings {
  std::optional<double> up;
  std::optional<double> down;
  DaySide side = DaySide::Crosses;
};

struct CalendarDay {
  int year = 0, month = 0, day = 0;
  bool operator==(const CalendarDay&) const = default;
};

// The first rising after a polar night: its date and seconds from that date's clock midnight.
struct Rising {
  CalendarDay date;
  double seconds = 0;
};

struct PreciseDay {
  AltitudeCrossings sun;          // rising and setting of the upper limb
  std::optional<double> transit;  // upper transit, seconds from the clock's midnight
  AltitudeCrossings civil, nautical, astronomical;  // up: begins, down: ends
  std::optional<double> declinationAtRise;          // degrees, apparent, north positive
  std::optional<double> azimuthAtRise;      // degrees from north through east, of the centre
  std::optional<double> azimuthAtSet;       // degrees from north through east, of the centre
  std::optional<double> altitudeAtTransit;  // degrees: the centre's true altitude at upper transit
  std::optional<Rising> nextRising;         // only after a polar night
  ObserverHorizon horizon;                  // as requested
  double dip = 0;                           // degrees
  double risingAltitude = 0;                // degrees, of the centre at rising and setting
  double deltaT = 0;                        // seconds
  bool outsideEphemeris = false;  // a date outside 1900..2100: the Earth's series is extrapolated
};

struct PreciseOutcome {
  std::optional<PreciseDay> day;
  std::optional<PreciseError> error;
};

PreciseOutcome ComputePreciseDay(const PreciseRequest& request);

// The checks of a date, a place, a clock and a horizon that every request of the library shares,
// in the order of PreciseError: the first refusal, or none.
std::optional<PreciseError> PlaceRefusal(int year, int month, int day, double latitude,
                                         double longitude, double clockOffset,
                                         const ObserverHorizon& horizon);

// The first rising found after a polar night, for the days of the same night that ask again.
struct KnownRising {
  double latitude = 0, longitude = 0, clockOffset = 0, risingAltitude = 0;  // what it was found for
  double firstDayMjd = 0;   // the clock's midnight of the first day searched
  double risingDayMjd = 0;  // and of the rising's date
  Rising rising;
};

// What the days of one run share: the Sun's daily nodes and the last next rising found. A run of
// days computed with one gives each day the numbers it gets alone.
struct PreciseEphemeris {
  SunTable sun;
  std::optional<KnownRising> nextRising;
};

PreciseOutcome ComputePreciseDay(const PreciseRequest& request, PreciseEphemeris& ephemeris);

// A time of day rounded to the second.
struct TimeOfDay {
  int hour = 0, minute = 0, second = 0;
  bool operator==(const TimeOfDay&) const = default;
};

// Seconds from midnight (0 up to 86400) as hours, minutes and seconds, rounded to the second; a
// day's events are found from half a second before midnight, so that none rounds to 24:00:00.
TimeOfDay TimeOfDayOf(double seconds);

// A precise time of any day: the days from the date (-1 the day before, 1 the day after) and the
// time of that day, rounded to the second.
struct DayTime {
  int dayOffset = 0;
  TimeOfDay time;
  bool operator==(const DayTime&) const = default;
};
DayTime DayTimeOf(double seconds);

}  // namespace ortivo::precise
