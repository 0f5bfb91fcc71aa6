// The page's calls into the field rules, the validation, the engine and the result panel: the
// page passes texts and shows what comes back, and holds no rule of its own.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include "engine/day_kind.h"
#include "input/field_rules.h"
#include "input/input_effects.h"
#include "input/observer_reading.h"
#include "present/result_panel.h"
#include "web/api/page_report.h"
#include "web/api/values.h"

namespace ortivo {

namespace {

using emscripten::val;

// The code to insert for a typed character, 0 to discard it.
int FilterKey(int fieldIndex, int code) {
  const FieldRule& rule = FieldRules().at(static_cast<std::size_t>(fieldIndex));
  return static_cast<int>(FilterKeystroke(static_cast<char32_t>(code), rule.allowed));
}

std::string FilterText(int fieldIndex, const std::string& text) {
  return FilterInsertedText(text, FieldRules().at(static_cast<std::size_t>(fieldIndex)).allowed);
}

// The warning's text, or an empty one.
std::string Warning(int fieldIndex, const std::string& text) {
  const Field field = FieldRules().at(static_cast<std::size_t>(fieldIndex)).field;
  return RangeWarning(field, text).value_or(std::string());
}

// The Compute command: what the reading did to the window, in order, then the panel of the day.
val Compute(val texts, const std::string& separator) {
  const FieldTexts fields = FieldTextsOf(texts);
  const char decimalSeparator = SeparatorOf(separator);
  PageReportWindow window(fields, decimalSeparator);
  const ObserverReading reading = ReadObserverInput(fields);
  ApplyObserverReading(reading, window);
  val result = val::object();
  result.set("events", WindowEventsValue(window.record()));
  if (!reading.input) return result;
  const ResultPanel panel = ComposeResultPanel(ComputeDay(*reading.input, reading.numbers),
                                               reading.numbers, decimalSeparator);
  result.set("lines", LinesValue(panel.lines));
  if (panel.twilightToolTip) result.set("twilightToolTip", *panel.twilightToolTip);
  val pictures = val::array();
  for (const PictureVisibility& shown : panel.pictures) {
    val picture = val::object();
    picture.set("picture", static_cast<int>(IndexOf(shown.picture)));
    picture.set("visible", shown.visible);
    pictures.call<void>("push", picture);
  }
  result.set("pictures", pictures);
  return result;
}

}  // namespace

EMSCRIPTEN_BINDINGS(ortivo_day) {
  emscripten::function("filterKey", &FilterKey);
  emscripten::function("filterText", &FilterText);
  emscripten::function("rangeWarning", &Warning);
  emscripten::function("compute", &Compute);
}

}  // namespace ortivo
