// The controls of the window that the program reads or writes, named by what they hold or show:
// the input fields, the pictures and the result lines. Each enum lists its controls in the order of
// their table; IndexOf gives a control's place in it. The object names stand in the tables of the
// field rules and of the window layout.
#pragma once

#include <array>
#include <cstddef>

namespace ortivo {

// The twelve fields, numbered in the window's order.
enum class Field {
  Day = 1,
  Month,
  Year,
  LatitudeDegrees,
  LongitudeDegrees,
  Zone,
  LatitudeMinutes,
  LongitudeMinutes,
  LatitudeName,
  LongitudeName,
  SummerTime,
  CivilAltitude,
};
inline constexpr int FieldCount = 12;

// The ten pictures and picture buttons, numbered in the window's order.
enum class Picture {
  DayBanner = 1,
  NightBanner,
  AboutButton,
  ExitButton,
  ExitPressed,
  AboutPressed,
  TwilightPenguins,
  ReportButton,
  ReportInactive,
  Portrait,
};
inline constexpr int PictureCount = 10;

// The pictures a result shows or hides: the Compute command hides them all first, the result
// panel then shows some of them.
inline constexpr std::array ResultPictures = {Picture::DayBanner, Picture::NightBanner,
                                              Picture::TwilightPenguins, Picture::ReportButton,
                                              Picture::ReportInactive};

// The fourteen result lines in the order the window lists them. The rising line also carries the
// validation messages.
enum class ResultLine {
  Rising,
  Setting,
  DayLength,
  Transit,
  Declination,
  Azimuth,
  JulianDate,
  CivilBegin,
  CivilEnd,
  NauticalBegin,
  NauticalEnd,
  AstronomicalBegin,
  AstronomicalEnd,
  TwilightLengths,
};
inline constexpr int ResultLineCount = 14;

constexpr std::size_t IndexOf(Field field) { return static_cast<std::size_t>(field) - 1; }
constexpr std::size_t IndexOf(Picture picture) { return static_cast<std::size_t>(picture) - 1; }
constexpr std::size_t IndexOf(ResultLine line) { return static_cast<std::size_t>(line); }

static_assert(IndexOf(Field::CivilAltitude) + 1 == FieldCount);
static_assert(IndexOf(Picture::Portrait) + 1 == PictureCount);
static_assert(IndexOf(ResultLine::TwilightLengths) + 1 == ResultLineCount);

// Whether entry i of a table of controls holds the control of index i.
template <typename Entry, std::size_t Count, typename Control>
constexpr bool InControlOrder(const std::array<Entry, Count>& table, Control Entry::*control) {
  for (std::size_t i = 0; i < Count; ++i) {
    if (IndexOf(table[i].*control) != i) return false;
  }
  return true;
}

// Every result line, in its order.
inline constexpr std::array<ResultLine, ResultLineCount> ResultLines = [] {
  std::array<ResultLine, ResultLineCount> lines{};
  for (std::size_t i = 0; i < lines.size(); ++i) lines[i] = static_cast<ResultLine>(i);
  return lines;
}();

}  // namespace ortivo
