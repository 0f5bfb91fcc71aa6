// The page's switch that shows the precise lines beside the window's, and its field of the height
// of eye (read by input/height_of_eye.h).
#pragma once

#include <string_view>

namespace ortivo {

inline constexpr std::string_view PreciseSwitchText = "Точный расчет";
inline constexpr std::string_view HeightOfEyeCaption = "Высота глаза, м";
inline constexpr std::string_view HeightOfEyeStartText = "0";

}  // namespace ortivo
