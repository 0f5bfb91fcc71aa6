#include "present/moment_text.h"

#include <cmath>
#include <cstdlib>

#include "engine/arithmetic.h"
#include "engine/units.h"

namespace ortivo {

std::string ClockSecondsText(int secondsOfDay) {
  return TwoDigits(secondsOfDay / SecondsPerHour) + ":" +
         TwoDigits(secondsOfDay / SecondsPerMinute % MinutesPerHour) + ":" +
         TwoDigits(secondsOfDay % SecondsPerMinute);
}

std::string IsoOffset(double hoursAhead) {
  return IsoOffsetOfMinutes(static_cast<int>(std::lround(hoursAhead * MinutesPerHour)));
}

std::string IsoOffsetOfMinutes(int minutesAhead) {
  const int whole = std::abs(minutesAhead);
  return (minutesAhead < 0 ? "-" : "+") + TwoDigits(whole / MinutesPerHour) + ":" +
         TwoDigits(whole % MinutesPerHour);
}

std::string PaddedDateText(const CalendarDate& date) {
  return TwoDigits(static_cast<int>(date.day)) + "." + TwoDigits(static_cast<int>(date.month)) +
         "." + std::to_string(static_cast<int>(date.year));
}

}  // namespace ortivo
