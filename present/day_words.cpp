#include "present/day_words.h"

#include <cstdio>

#include "engine/arithmetic.h"

namespace ortivo {

std::string_view PolarText(DayKind kind) {
  if (kind == DayKind::PolarNight) return PolarNightText;
  if (kind == DayKind::PolarDay) return PolarDayText;
  return "";
}

std::string_view TwilightKindText(DayKind kind) {
  switch (kind) {
    case DayKind::TwilightNight:
      return "Сумеречная ночь!";
    case DayKind::WhiteTwilightDay:
      return "Белый сумеречный день!";
    case DayKind::WhiteNights:
      return "Белые ночи!";
    case DayKind::TwilightDay:
      return "Сумеречный день!";
    case DayKind::Ordinary:
    case DayKind::PolarNight:
    case DayKind::PolarDay:
      return "";
  }
  return "";
}

std::string_view KindWord(DayKind kind) {
  switch (kind) {
    case DayKind::Ordinary:
      return "ordinary";
    case DayKind::PolarNight:
      return "polarNight";
    case DayKind::PolarDay:
      return "polarDay";
    case DayKind::TwilightNight:
      return "twilightNight";
    case DayKind::WhiteTwilightDay:
      return "whiteTwilightDay";
    case DayKind::WhiteNights:
      return "whiteNights";
    case DayKind::TwilightDay:
      return "twilightDay";
  }
  return "ordinary";
}

std::string IsoDate(const CalendarDate& date) {
  const int year = static_cast<int>(date.year), month = static_cast<int>(date.month),
            day = static_cast<int>(date.day);
  // The dates of the calendar written digit by digit: a run of many days writes one for each.
  if (year >= 0 && year <= 9999 && month >= 0 && month <= 99 && day >= 0 && day <= 99) {
    const auto digit = [](int value) { return static_cast<char>('0' + value % 10); };
    return {digit(year / 1000),
            digit(year / 100),
            digit(year / 10),
            digit(year),
            '-',
            digit(month / 10),
            digit(month),
            '-',
            digit(day / 10),
            digit(day)};
  }
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
  return text;
}

std::string_view ClockReadingWords(ClockReading reading) {
  if (reading == ClockReading::Summer) return " (летнее время)";
  if (reading == ClockReading::Standard) return " (зимнее время)";
  return "";
}

std::string DateText(const CalendarDate& date) {
  // The year with the four digits that the date's field takes: 2.1.0001, never 2.1.1.
  constexpr std::size_t YearDigits = 4;
  std::string year = NumberText(date.year, '.');
  if (year.size() < YearDigits) year.insert(0, YearDigits - year.size(), '0');
  return NumberText(date.day, '.') + "." + NumberText(date.month, '.') + "." + year;
}

std::string EventDayWords(int dayOffset) {
  if (dayOffset == 0) return "";
  if (dayOffset == -1) return " накануне";
  if (dayOffset == 1) return " назавтра";
  return " (" + std::string(dayOffset > 0 ? "+" : "") + std::to_string(dayOffset) + " сут.)";
}

}  // namespace ortivo
