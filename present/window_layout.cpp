#include "present/window_layout.h"

#include "present/field_captions.h"
#include "present/result_panel.h"

namespace ortivo {

namespace {

constexpr Rgb Blue = 0x0000FF;
constexpr Rgb RisingBlue = 0x0000C0;
constexpr Rgb Navy = 0x000080;
constexpr Rgb Maroon = 0x400000;
constexpr Rgb Teal = 0x008080;

// The result lines, in the order of ResultLine.
constexpr std::array<ResultLineLayout, ResultLineCount> ResultLineLabels = {{
    {ResultLine::Rising, {"Label1", "", 720, 3000, RegularFont, RisingBlue, ""}},
    {ResultLine::Setting, {"Label23", "", 720, 3330, RegularFont, RisingBlue, ""}},
    {ResultLine::DayLength, {"Label8", "", 720, 3675, RegularFont, Navy, ""}},
    {ResultLine::Transit, {"Label9", "", 720, 4005, RegularFont, Navy, ""}},
    {ResultLine::Declination,
     {"Label12", "", 720, 4350, RegularFont, Navy, "Склонение на момент восхода Солнца"}},
    {ResultLine::Azimuth, {"Label13", "", 720, 4680, RegularFont, Navy, ""}},
    {ResultLine::JulianDate,
     {"Label14", "", 720, 5025, RegularFont, Navy,
      "Юлианская дата на полдень Гринвича и порядковый день в году"}},
    {ResultLine::CivilBegin, {"Label2", "", 5640, 3000, RegularFont, Maroon, ""}},
    {ResultLine::CivilEnd, {"Label3", "", 5640, 3330, RegularFont, Maroon, ""}},
    {ResultLine::NauticalBegin, {"Label4", "", 5640, 3675, RegularFont, Maroon, ""}},
    {ResultLine::NauticalEnd, {"Label5", "", 5640, 4005, RegularFont, Maroon, ""}},
    {ResultLine::AstronomicalBegin, {"Label6", "", 5640, 4350, RegularFont, Maroon, ""}},
    {ResultLine::AstronomicalEnd, {"Label7", "", 5640, 4680, RegularFont, Maroon, ""}},
    {ResultLine::TwilightLengths,
     {"Label37", "", 5640, 5025, RegularFont, Maroon, ThreeLengthsToolTip}},
}};
static_assert(InControlOrder(ResultLineLabels, &ResultLineLayout::line));

// The pictures, in the order of Picture; created in this order, so a pressed face lies over its
// button and the portrait over everything.
constexpr std::array<PictureLayout, PictureCount> Pictures = {{
    {Picture::DayBanner, "Image1", "day_banner.svg", 960, 4080, 560, 36, true, "", false,
     "Синее море, острова с пальмами и низкое солнце"},
    {Picture::NightBanner, "Image2", "night_banner.svg", 960, 4080, 560, 36, false, "", false,
     "Ночное море, острова с пальмами, солнца нет"},
    {Picture::AboutButton, "Image3", "about_fish.svg", 240, 6000, 50, 43, true,
     "Справка \"О программе\"", true},
    {Picture::ExitButton, "Image4", "exit_fish.svg", 9480, 6000, 50, 43, true, "Сход с борта",
     true},
    {Picture::ExitPressed, "Image5", "exit_pressed_shark.svg", 9360, 6000, 60, 38, false, "", false,
     "Акула с открытой пастью в волнах"},
    {Picture::AboutPressed, "Image6", "about_pressed_shark.svg", 120, 6000, 60, 38, false, "",
     false, "Акула с открытой пастью в волнах"},
    {Picture::TwilightPenguins, "Image7", "twilight_penguins.svg", 6600, 3480, 217, 138, false, "",
     false, "Три танцующих пингвина"},
    {Picture::ReportButton, "Image8", "report_seagull.svg", 7800, 2880, 43, 31, true,
     "Расчет данных до конца года с записью в файл", true},
    {Picture::ReportInactive, "Image9", "report_seagull_inactive.svg", 7800, 2880, 43, 31, false,
     "", false},
    {Picture::Portrait, "Image10", "portrait.svg", 0, 0, 90, 120, false, "", false,
     "Портрет штурмана в фуражке на фоне моря"},
}};
static_assert(InControlOrder(Pictures, &PictureLayout::picture));

}  // namespace

const std::vector<LabelLayout>& Form1Captions() {
  static const std::vector<LabelLayout> labels = [] {
    std::vector<LabelLayout> all = {
        {HeadingName, "Расчет восхода и захода Солнца", 2925, 240, HeadingFont, Blue, ""}};
    for (const FieldRow& row : FieldRows()) {
      all.push_back(row.caption);
      for (const FieldCaption& cell : row.cells) all.push_back(cell.caption);
    }
    return all;
  }();
  return labels;
}

const std::array<ResultLineLayout, ResultLineCount>& Form1ResultLines() { return ResultLineLabels; }

const LabelLayout& LayoutOf(ResultLine line) { return ResultLineLabels[IndexOf(line)].label; }

const LabelLayout& StatusLineLayout() {
  static const LabelLayout status = {"Label38", "", 240, 3480, StatusFont, Blue, "", false, true};
  return status;
}

const LabelLayout& DateLineLayout() {
  static const LabelLayout date = {"Label11", "", 1320, 5760, DateAndClockFont, Teal, ""};
  return date;
}

const LabelLayout& ClockLineLayout() {
  static const LabelLayout clock = {"Label10", "", 7080, 5760, DateAndClockFont, Teal, ""};
  return clock;
}

const std::array<PictureLayout, PictureCount>& Form1Pictures() { return Pictures; }

const PictureLayout& LayoutOf(Picture picture) { return Form1Pictures()[IndexOf(picture)]; }

}  // namespace ortivo
