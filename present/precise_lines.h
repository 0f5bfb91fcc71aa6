// The precise opinion beside the window's, for every face: the request made from the validated
// input, and one line per event with the program's time, the precise time to the second and the
// difference in minutes. The window's own lines never come from here.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/clock_shift.h"
#include "engine/events.h"
#include "engine/observer.h"
#include "precise/precise_day.h"

namespace ortivo {

// The line that says the precise opinion's date lies outside its ephemeris' years.
inline constexpr std::string_view OutsideEphemerisLine =
    "Дата вне 1900–2100 годов: точный расчёт менее точен";

// The date, place, clock and civil-twilight altitude of the validated input, with the observer's
// horizon.
precise::PreciseRequest PreciseRequestOf(const ObserverInput& input,
                                         const precise::ObserverHorizon& horizon);

// The precise instant of an event less the program's, in minutes: the program's in minutes and the
// precise one in seconds, both from the date's clock midnight (before it or past the next one for
// an event of the day before or after).
double MinutesBetween(double programMinutes, double preciseSeconds);

// A precise time, seconds from the date's clock midnight, as an ISO 8601 date-time on the shown
// clock, on the day it falls on: 2024-07-06T00:00:02+03:00. `julianNoon` is the date's,
// `shownOffset` the hours of the shown clock ahead of UT.
std::string PreciseIsoTime(double seconds, double julianNoon, double shownOffset);
// The same on the clock in force at its instant (an empty clockAt: the day's clock).
std::string PreciseIsoTime(double seconds, double julianNoon, double shownOffset,
                           const InstantClockAt& clockAt);
// A precise time's day and time of day on the clock in force at its instant.
precise::DayTime PreciseDayTime(double seconds, const InstantClockAt& clockAt);

// The program's instants of the day's events, seconds from the date's clock midnight, as the
// targets of the precise day: each precise event is then the crossing nearest the program's own,
// the same night's. None for a polar day or night, nor for a twilight that lasts all night.
precise::EventTargets PreciseTargetsOf(const DayEvents& program);

// The program's clock time in minutes from the date's midnight on the day's clock (before it or
// after the next one for an event shown on the day before or after), where the precise times count
// from.
double MinutesOfDay(const ClockTime& time);

// The precise day's kind: "ordinary", or "polarDay" and "polarNight" where the Sun stays above or
// below the rising altitude all day.
std::string_view PreciseKindWord(const precise::PreciseDay& day);

struct PreciseComparison {
  std::vector<std::string> lines;
  std::optional<std::string> error;  // the precise opinion refused the request
};

// The lines of the two opinions of one day: a head naming the height of eye, then the rising,
// setting, transit, the begin and end of each twilight, the declination and azimuth at rising, and
// after a polar night the next rising. Numbers use the decimal separator given; each precise time
// is shown on the clock in force at its instant (clockAt; empty: the day's clock).
std::vector<std::string> ComposePreciseLines(const DayEvents& program,
                                             const precise::PreciseDay& precise,
                                             char decimalSeparator,
                                             const InstantClockAt& clockAt = {});

// The same for a face that has only the validated input and the program's day (the web page):
// the precise day computed on the input's clock beside the program's events, then its lines, or
// the message that refuses it.
PreciseComparison ComparePreciseDay(const ObserverInput& input, const DayEvents& program,
                                    const precise::ObserverHorizon& horizon, char decimalSeparator);

}  // namespace ortivo
