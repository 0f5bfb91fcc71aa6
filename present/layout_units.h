// The measures of the window's layout. Places are in twips and fonts in points, both at 96 dots per
// inch: the controls keep the same places and proportions on every desktop, and the screen's scale
// factor enlarges the whole. Colours are RGB numbers, fonts a size in the program's family.
#pragma once

#include <cmath>
#include <cstdint>
#include <string_view>

namespace ortivo {

inline constexpr int TwipsPerPixel = 15;
inline constexpr double PixelsPerPoint = 96.0 / 72.0;

inline int Pixels(int twips) {
  return static_cast<int>(std::lround(static_cast<double>(twips) / TwipsPerPixel));
}

inline int FontPixels(double points) {
  return static_cast<int>(std::lround(points * PixelsPerPoint));
}

// A colour as the number 0xRRGGBB.
using Rgb = std::uint32_t;
constexpr int RedOf(Rgb colour) { return static_cast<int>((colour >> 16) & 0xFF); }
constexpr int GreenOf(Rgb colour) { return static_cast<int>((colour >> 8) & 0xFF); }
constexpr int BlueOf(Rgb colour) { return static_cast<int>(colour & 0xFF); }

// Every text of the window is in the program font, bold; only its size and slant vary. Where the
// family is not installed, Liberation Serif has the same metrics.
inline constexpr std::string_view ProgramFontFamily = "Times New Roman";
inline constexpr std::string_view ProgramFontSubstitute = "Liberation Serif";
struct FontStyle {
  double points;
  bool italic = false;
};

// The input fields take the classic dialog font, or Liberation Sans, with the metrics of its
// successor Arial, where it is not installed.
inline constexpr std::string_view DialogFontFamily = "MS Sans Serif";
inline constexpr std::string_view DialogFontSubstitute = "Liberation Sans";
inline constexpr double DialogFontPoints = 8.25;

}  // namespace ortivo
