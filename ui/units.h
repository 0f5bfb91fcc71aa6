// The window's layout is measured in twips and its fonts in points, both at 96 dots per inch: the
// controls keep the same places and proportions on every desktop, and the screen's scale factor
// enlarges the whole.
#pragma once

#include <cmath>

namespace ortivo {

inline constexpr int TwipsPerPixel = 15;
inline constexpr double PixelsPerPoint = 96.0 / 72.0;

inline int Pixels(int twips) {
  return static_cast<int>(std::lround(static_cast<double>(twips) / TwipsPerPixel));
}

inline int FontPixels(double points) {
  return static_cast<int>(std::lround(points * PixelsPerPoint));
}

}  // namespace ortivo
