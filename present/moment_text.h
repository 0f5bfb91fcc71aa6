// A date, a time of day and a clock's offset as the lines and the machine formats write them, with
// leading zeros.
#pragma once

#include <string>

#include "engine/julian.h"

namespace ortivo {

// Seconds of a day as "09:05:30".
std::string ClockSecondsText(int secondsOfDay);

// The offset of a clock hours ahead of UTC as ISO 8601 writes it, to the minute: "+03:00",
// "-05:30", "+00:00".
std::string IsoOffset(double hoursAhead);
// The same of whole minutes ahead of UTC.
std::string IsoOffsetOfMinutes(int minutesAhead);

// A date as "15.12.2009", "01.06.2009" (the options' and the fields' own form has no leading
// zeros: DateText of present/day_words.h).
std::string PaddedDateText(const CalendarDate& date);

}  // namespace ortivo
