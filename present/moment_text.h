// A date and a time of day as the Sun's lines and their tables write them, with leading zeros.
#pragma once

#include <string>

#include "engine/julian.h"

namespace ortivo {

// Seconds of a day as "09:05:30".
std::string ClockSecondsText(int secondsOfDay);

// A date as "15.12.2009", "01.06.2009" (the options' and the fields' own form has no leading
// zeros: cli/places/command_places.h).
std::string PaddedDateText(const CalendarDate& date);

}  // namespace ortivo
