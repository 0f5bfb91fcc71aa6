// The precise opinion beside the window's, for every face: the request made from the validated
// input, and one line per event with the program's time, the precise time to the second and the
// difference in minutes. The window's own lines never come from here.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events.h"
#include "engine/observer.h"
#include "precise/precise_day.h"

namespace ortivo {

// The line that says the precise opinion's date lies outside its ephemeris' years.
inline constexpr std::string_view OutsideEphemerisLine =
    "Дата вне 1900–2100 годов: точный расчёт менее точен";

// The date, place, clock and civil-twilight altitude of the validated input, with a height of eye
// in metres.
precise::PreciseRequest PreciseRequestOf(const ObserverInput& input, double heightOfEye);

// The precise time of an event less the program's, in minutes: the program's in minutes and the
// precise one in seconds from the date's midnight, where an event the program shows on the day
// before or after counts from that day's midnight.
double MinutesBetween(double programMinutes, double preciseSeconds);

// The program's clock time in minutes from the date's midnight (before it or after the next one
// for an event shown on the day before or after).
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
// after a polar night the next rising. Numbers use the decimal separator given.
std::vector<std::string> ComposePreciseLines(const DayEvents& program,
                                             const precise::PreciseDay& precise,
                                             char decimalSeparator);

// The same for a face that has only the validated input and the program's day (the web page):
// the precise day computed on the input's clock, then its lines, or the message that refuses it.
PreciseComparison ComparePreciseDay(const ObserverInput& input, const DayEvents& program,
                                    double heightOfEye, char decimalSeparator);

}  // namespace ortivo
