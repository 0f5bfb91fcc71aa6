// The about box as data: its size, its labels with their places in twips, fonts and colours, and
// its OK button. The notice is centred across the box whatever its text.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace ortivo {

inline constexpr std::string_view AboutBoxName = "spr";
inline constexpr int AboutBoxWidth = 6510, AboutBoxHeight = 3975;  // twips: 434 x 265 pixels

inline constexpr std::string_view AboutHeadingName = "Label1";
inline constexpr std::string_view AboutVersionName = "Label4";
inline constexpr std::string_view AboutDescriptionName = "Label2";
inline constexpr std::string_view AboutNoticeName = "Label3";
inline constexpr std::string_view AboutOkName = "Command1";

struct AboutLabelLayout {
  std::string_view name;
  int left, top;         // twips
  double points;         // bold, upright
  std::uint32_t colour;  // 0xRRGGBB
};
inline constexpr std::array<AboutLabelLayout, 4> AboutLabels = {{
    {AboutHeadingName, 1140, 240, 14.25, 0x0000FF},
    {AboutVersionName, 3000, 600, 8.25, 0x0000FF},
    {AboutDescriptionName, 120, 1080, 12, 0x000000},
    {AboutNoticeName, 2543, 3120, 12, 0x0000FF},
}};

inline constexpr std::string_view AboutHeading = "Расчет восхода и захода Солнца";
// The description: this, the contact address, then DescriptionEnd.
inline constexpr std::string_view AboutDescriptionStart =
    "В данной автономной программе вы сможете вычислить восход и заход Солнца, начало и конец "
    "гражданских, навигационных и астрономических сумерек, а также ряд других параметров. "
    "Замечания по работе программы направляйте на сайт Морской интернет-клуб \"Румбель\" или на "
    "электронный адрес ";
inline constexpr std::string_view AboutDescriptionEnd = ".   ";
// The description wraps at word boundaries inside this box.
inline constexpr int AboutDescriptionWidth = 6255, AboutDescriptionHeight = 1815;

inline constexpr std::string_view AboutOkText = "Ok";
inline constexpr int AboutOkLeft = 2828, AboutOkTop = 3480, AboutOkWidth = 855, AboutOkHeight = 375;

}  // namespace ortivo
