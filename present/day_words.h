// The words of a day for every face: the kinds of day as the window names them and as the machine
// formats write them, the texts of the polar days, and the date of the machine formats.
#pragma once

#include <string>
#include <string_view>

#include "engine/events.h"
#include "engine/julian.h"

namespace ortivo {

// The polar kinds as the result panel and the calendar name them, and as the report's row does.
inline constexpr std::string_view PolarNightText = "Полярная ночь!";
inline constexpr std::string_view PolarDayText = "Полярный день!";
inline constexpr std::string_view PolarNightName = "Полярная ночь";
inline constexpr std::string_view PolarDayName = "Полярный день";

// The point of the horizon the rising azimuth is counted from, whatever the hemisphere: the number
// is the angle from the north point (towards the east), so the line reads «N 118,41 град E» at
// 33°52′S as at 55°45′N.
inline constexpr std::string_view AzimuthOrigin = "N";

// The polar text of a polar kind, empty for any other.
std::string_view PolarText(DayKind kind);

// The twilight kinds as the result panel names them ("Белые ночи!"), empty for the ordinary day
// and the polar kinds.
std::string_view TwilightKindText(DayKind kind);

// The kind as the machine formats write it: "ordinary", "polarNight", "polarDay",
// "twilightNight", "whiteTwilightDay", "whiteNights", "twilightDay".
std::string_view KindWord(DayKind kind);

// 2009-12-15.
std::string IsoDate(const CalendarDate& date);

// The date in the fields' form, its year of four digits: 15.12.2009, 2.1.0001.
std::string DateText(const CalendarDate& date);

// What follows a clock time that falls on another day than the date: " накануне", " назавтра",
// " (+2 сут.)" further away; nothing on the date itself.
std::string EventDayWords(int dayOffset);

// After a time the clocks show twice (the autumn's repeated hour): which reading it is,
// " (летнее время)" or " (зимнее время)"; nothing for every other time.
std::string_view ClockReadingWords(ClockReading reading);

}  // namespace ortivo
