// The window's layout for the page, from the presentation library and the field rules: every
// control with its object name, place in twips, text, font, colour and tool tip; the rows of
// fields with their captions; the about box; the texts of the message boxes.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdio>

#include "input/field_rules.h"
#include "ortivo/club_settings.h"
#include "present/about_box_layout.h"
#include "present/field_captions.h"
#include "present/result_panel.h"
#include "present/window_layout.h"
#include "present/window_texts.h"

namespace ortivo {

namespace {

using emscripten::val;

// The folder of the pictures beside the page.
constexpr std::string_view PictureFolder = "pictures/";
// The page's offer when a new build of it has been installed: the page alone has builds to reload.
constexpr std::string_view NewBuildText = "Готова новая версия страницы.";
constexpr std::string_view ReloadText = "Обновить";
// The window's caption menu, for a screen without F1: its item does what F1 does.
constexpr std::string_view WindowMenuName = "Меню окна";
constexpr std::string_view ClearResultsItem = "Очистить результаты\tF1";

std::string Str(std::string_view text) { return std::string(text); }

std::string CssColour(Rgb colour) {
  char text[8];
  std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(colour & 0xFFFFFF));
  return text;
}

val FontValue(const FontStyle& font) {
  val value = val::object();
  value.set("points", font.points);
  value.set("italic", font.italic);
  return value;
}

val LabelValue(const LabelLayout& entry) {
  val label = val::object();
  label.set("name", Str(entry.name));
  label.set("text", Str(entry.text));
  label.set("left", entry.left);
  label.set("top", entry.top);
  label.set("font", FontValue(entry.font));
  label.set("colour", CssColour(entry.colour));
  label.set("toolTip", Str(entry.toolTip));
  label.set("opensCoordinatesPage", entry.opensCoordinatesPage);
  label.set("hiddenAtStart", entry.hiddenAtStart);
  return label;
}

val ArrayOf(const auto& items, auto&& valueOf) {
  val array = val::array();
  for (const auto& item : items) array.call<void>("push", valueOf(item));
  return array;
}

int IndexValue(Picture picture) { return static_cast<int>(IndexOf(picture)); }

val RowsValue() {
  return ArrayOf(FieldRows(), [](const FieldRow& row) {
    val value = val::object();
    value.set("name", Str(row.name));
    value.set("caption", LabelValue(row.caption));
    value.set("cells", ArrayOf(row.cells, [](const FieldCaption& cell) {
                val entry = val::object();
                entry.set("field", static_cast<int>(IndexOf(cell.field)));
                entry.set("caption", LabelValue(cell.caption));
                return entry;
              }));
    return value;
  });
}

val FieldsValue() {
  return ArrayOf(FieldRules(), [](const FieldRule& rule) {
    val field = val::object();
    field.set("index", static_cast<int>(IndexOf(rule.field)));
    field.set("name", Str(rule.name));
    field.set("left", rule.left);
    field.set("top", rule.top);
    field.set("width", FieldWidth);
    field.set("height", FieldHeight);
    field.set("maxLength", rule.maxLength);
    field.set("initialText", Str(rule.initialText));
    field.set("digitsOnly", rule.allowed.find_first_not_of("0123456789") == std::string_view::npos);
    field.set("accessibleName", AccessibleFieldName(rule.field));
    return field;
  });
}

val PicturesValue() {
  return ArrayOf(Form1Pictures(), [](const PictureLayout& entry) {
    val picture = val::object();
    picture.set("index", IndexValue(entry.picture));
    picture.set("name", Str(entry.name));
    picture.set("file", Str(PictureFolder) + Str(entry.file));
    picture.set("left", entry.left);
    picture.set("top", entry.top);
    picture.set("width", entry.width);
    picture.set("height", entry.height);
    picture.set("shown", entry.shownAtStart);
    picture.set("toolTip", Str(entry.toolTip));
    picture.set("clickable", entry.clickable);
    picture.set("description", Str(entry.description));
    // The inactive seagull stands for the seagull that cannot be pressed now, and says so.
    const bool inactive = entry.picture == Picture::ReportInactive;
    picture.set("inactiveButton", inactive);
    picture.set("accessibleName",
                Str(inactive ? LayoutOf(Picture::ReportButton).toolTip : entry.toolTip));
    return picture;
  });
}

val AboutValue() {
  val about = val::object();
  about.set("name", Str(AboutBoxName));
  about.set("title", Str(ShortProgramTitle));
  about.set("width", AboutBoxWidth);
  about.set("height", AboutBoxHeight);
  about.set("labels", ArrayOf(AboutLabels, [](const AboutLabelLayout& entry) {
              LabelLayout label{entry.name,     "",           entry.left, entry.top,
                                {entry.points}, entry.colour, ""};
              val value = LabelValue(label);
              std::string text = Str(entry.name == AboutHeadingName   ? AboutHeading
                                     : entry.name == AboutVersionName ? ProgramVersion
                                                                      : MakerNotice);
              if (entry.name == AboutDescriptionName) {
                text = Str(AboutDescriptionStart) + Str(ContactEmail) + Str(AboutDescriptionEnd);
                value.set("width", AboutDescriptionWidth);
                value.set("height", AboutDescriptionHeight);
              }
              value.set("text", text);
              value.set("centred", entry.name == AboutNoticeName);
              return value;
            }));
  val ok = val::object();
  ok.set("name", Str(AboutOkName));
  ok.set("text", Str(AboutOkText));
  ok.set("left", AboutOkLeft);
  ok.set("top", AboutOkTop);
  ok.set("width", AboutOkWidth);
  ok.set("height", AboutOkHeight);
  about.set("ok", ok);
  return about;
}

// The link's name begins with the caption it shows («Широта: Координаты городов»), so that a
// user who speaks or sees the caption finds it by that word.
std::string CoordinatesLinkName() {
  for (const FieldRow& row : FieldRows()) {
    if (row.caption.opensCoordinatesPage) {
      return Str(row.caption.text) + ": " + Str(CoordinatesLinkAccessibleName);
    }
  }
  return Str(CoordinatesLinkAccessibleName);
}

val Layout() {
  val layout = val::object();
  layout.set("name", Str(WindowObjectName));
  layout.set("title", Str(WindowTitle));
  layout.set("clientWidth", ClientWidth);
  layout.set("clientHeight", ClientHeight);
  layout.set("heading", LabelValue(Form1Captions().front()));
  layout.set("rows", RowsValue());
  layout.set("fields", FieldsValue());
  layout.set("focusOrder", ArrayOf(FocusOrder(), Str));
  layout.set("pictureFocusOrder", ArrayOf(PictureFocusOrder, IndexValue));
  val button = val::object();
  button.set("name", Str(ComputeButtonName));
  button.set("text", Str(ComputeButtonText));
  button.set("left", ComputeButtonLeft);
  button.set("top", ComputeButtonTop);
  button.set("width", ComputeButtonWidth);
  button.set("height", ComputeButtonHeight);
  layout.set("computeButton", button);
  layout.set("resultLines", ArrayOf(Form1ResultLines(), [](const ResultLineLayout& entry) {
               return LabelValue(entry.label);
             }));
  layout.set("statusLine", LabelValue(StatusLineLayout()));
  layout.set("dateLine", LabelValue(DateLineLayout()));
  layout.set("clockLine", LabelValue(ClockLineLayout()));
  layout.set("pictures", PicturesValue());
  layout.set("resultPictures", ArrayOf(ResultPictures, IndexValue));
  val index = val::object();
  index.set("report", IndexValue(Picture::ReportButton));
  index.set("about", IndexValue(Picture::AboutButton));
  index.set("aboutPressed", IndexValue(Picture::AboutPressed));
  index.set("exit", IndexValue(Picture::ExitButton));
  index.set("exitPressed", IndexValue(Picture::ExitPressed));
  index.set("portrait", IndexValue(Picture::Portrait));
  layout.set("pictureIndex", index);
  val notice = LabelValue({MakerNoticeName, MakerNotice, MakerNoticeLeft, MakerNoticeTop,
                           MakerNoticeFont, MakerNoticeColour, ""});
  notice.set("width", MakerNoticeRight - MakerNoticeLeft);
  layout.set("notice", notice);
  layout.set("citiesPage", Str(CitiesPageFileName));
  layout.set("about", AboutValue());
  layout.set("messageTitle", Str(ShortProgramTitle));
  layout.set("okText", Str(OkText));
  layout.set("yesText", Str(YesText));
  layout.set("noText", Str(NoText));
  layout.set("leaveQuestion", Str(LeaveQuestion));
  val newBuild = val::object();
  newBuild.set("text", Str(NewBuildText));
  newBuild.set("reload", Str(ReloadText));
  layout.set("newBuild", newBuild);
  layout.set("leftText", Str(LeftText));
  layout.set("resultsName", Str(ResultsName));
  layout.set("filesName", Str(YearFilesName));
  layout.set("fileFormats", ArrayOf(YearFileFormats, [](const FileFormat& format) {
               val value = val::object();
               value.set("ending", Str(format.ending));
               value.set("word", Str(format.word));
               return value;
             }));
  layout.set("coordinatesLinkName", CoordinatesLinkName());
  val windowMenu = val::object();
  windowMenu.set("name", Str(WindowMenuName));
  windowMenu.set("clearResults", Str(ClearResultsItem));
  layout.set("windowMenu", windowMenu);
  return layout;
}

std::string DateLine(const std::string& shortDate) { return Str(DatePrefix) + shortDate; }
std::string ClockLine(const std::string& longTime) { return Str(ClockPrefix) + longTime; }

val GreetingStepValue(int tick) {
  const GreetingStep step = GreetingStepAt(tick);
  val value = val::object();
  value.set("text", step.text ? Str(*step.text) : std::string());
  value.set("hide", step.stop);
  return value;
}

}  // namespace

EMSCRIPTEN_BINDINGS(ortivo_layout) {
  emscripten::function("layout", &Layout);
  emscripten::function("dateLine", &DateLine);
  emscripten::function("clockLine", &ClockLine);
  emscripten::function("greetingStep", &GreetingStepValue);
}

}  // namespace ortivo
