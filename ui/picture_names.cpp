#include "ui/picture_names.h"

namespace ortivo {

std::string_view PictureName(Picture picture) {
  switch (picture) {
    case Picture::DayBanner:
      return "Синее море, острова с пальмами и низкое солнце";
    case Picture::NightBanner:
      return "Ночное море, острова с пальмами, солнца нет";
    case Picture::TwilightPenguins:
      return "Три танцующих пингвина";
    case Picture::AboutPressed:
    case Picture::ExitPressed:
      return "Акула с открытой пастью в волнах";
    case Picture::Portrait:
      return "Портрет штурмана в фуражке на фоне моря";
    case Picture::AboutButton:
    case Picture::ExitButton:
    case Picture::ReportButton:
    case Picture::ReportInactive:
      return "";
  }
  return "";
}

}  // namespace ortivo
