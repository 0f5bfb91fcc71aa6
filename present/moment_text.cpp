#include "present/moment_text.h"

#include "engine/arithmetic.h"
#include "engine/units.h"

namespace ortivo {

std::string ClockSecondsText(int secondsOfDay) {
  return TwoDigits(secondsOfDay / SecondsPerHour) + ":" +
         TwoDigits(secondsOfDay / SecondsPerMinute % MinutesPerHour) + ":" +
         TwoDigits(secondsOfDay % SecondsPerMinute);
}

std::string PaddedDateText(const CalendarDate& date) {
  return TwoDigits(static_cast<int>(date.day)) + "." + TwoDigits(static_cast<int>(date.month)) +
         "." + std::to_string(static_cast<int>(date.year));
}

}  // namespace ortivo
