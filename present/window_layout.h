// The fixed layout of the main window as data, for every face that draws it (the Qt window, the
// web page): every label, picture and button with its object name, its place in twips inside the
// client area, its text, font, colour and tool tip. The input fields take their places, captions
// and object names from the field rules of the input library (input/field_rules.h).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "input/controls.h"
#include "present/layout_units.h"

namespace ortivo {

inline constexpr std::string_view WindowObjectName = "Form1";
inline constexpr std::string_view WindowTitle = "Лоцбук \"Румбель - 2008\"";
inline constexpr int ClientWidth = 10380;  // twips: 692 pixels
inline constexpr int ClientHeight = 6735;  // twips: 449 pixels

inline constexpr FontStyle RegularFont = {9.75};
inline constexpr FontStyle HeadingFont = {15.75, true};
inline constexpr FontStyle StatusFont = {12, true};
inline constexpr FontStyle DateAndClockFont = {12};

struct LabelLayout {
  std::string_view name;  // the control's name, also its object name
  std::string_view text;  // at start
  int left, top;          // twips
  FontStyle font;
  Rgb colour;
  std::string_view toolTip;  // empty: none
  bool opensCoordinatesPage = false;
  bool hiddenAtStart = false;
};

// The heading and the captions, the input fields' captions included, in the order they are created.
// The caption of the latitude row opens the page of city coordinates.
inline constexpr std::string_view HeadingName = "Label15";
inline constexpr std::string_view CoordinatesLinkName = "Label20";
const std::vector<LabelLayout>& Form1Captions();

// The result lines, created after the captions, in the order of ResultLine.
struct ResultLineLayout {
  ResultLine line;
  LabelLayout label;
};
const std::array<ResultLineLayout, ResultLineCount>& Form1ResultLines();
const LabelLayout& LayoutOf(ResultLine line);

// The lines the window writes itself, created after the result lines: the status line of the year
// report and the greeting (it lies over the result lines and is hidden at start), the date line
// and the clock line.
const LabelLayout& StatusLineLayout();
const LabelLayout& DateLineLayout();
const LabelLayout& ClockLineLayout();

struct PictureLayout {
  Picture picture;
  std::string_view name;
  std::string_view file;  // the drawing, a file of assets/ (in the program under :/pictures/)
  int left, top;          // twips
  int width, height;      // pixels: pictures are shown at their natural size
  bool shownAtStart;
  std::string_view toolTip;
  bool clickable;  // the lifebuoy pointer
  // What the picture shows, a screen reader's name for it; empty for a button, which its tool tip
  // names.
  std::string_view description = "";
};

// The pictures, in the order of Picture.
const std::array<PictureLayout, PictureCount>& Form1Pictures();
const PictureLayout& LayoutOf(Picture picture);

// The Compute button.
inline constexpr std::string_view ComputeButtonText = "Вычислить";
inline constexpr int ComputeButtonLeft = 4583, ComputeButtonTop = 5640;
inline constexpr int ComputeButtonWidth = 1215, ComputeButtonHeight = 375;

// The maker's notice at the bottom edge, centred between the about and the exit buttons.
inline constexpr std::string_view MakerNoticeName = "MakerNotice";
inline constexpr int MakerNoticeLeft = 3870, MakerNoticeRight = 6510, MakerNoticeTop = 6240;
inline constexpr FontStyle MakerNoticeFont = {8.25};
inline constexpr Rgb MakerNoticeColour = 0x0000FF;

// After the fields in the Tab order: the coordinates link, the seagull, then the two fish along the
// bottom edge from left to right.
inline constexpr std::array<Picture, 3> PictureFocusOrder = {
    Picture::ReportButton, Picture::AboutButton, Picture::ExitButton};

// The two timers: the clock and the greeting sequence.
inline constexpr std::string_view ClockTimerName = "Timer1";
inline constexpr std::string_view GreetingTimerName = "Timer2";

}  // namespace ortivo
