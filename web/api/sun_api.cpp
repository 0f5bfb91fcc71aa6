// The page's calls for its panel «Пеленг Солнца»: the panel's texts, and the Sun at the panel's
// time on the window's date and place, with the compass error of the bearing typed; the same
// answers as `ortivo sun`, from the same core.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include "input/observer_reading.h"
#include "present/sun_lines.h"
#include "web/api/values.h"

namespace ortivo {

namespace {

using emscripten::val;

// {title, time, compass, variation, button, hint, unavailable}: unavailable is the message of a
// build without ERFA, empty where the panel computes.
val SunPanel() {
  const SunPanelTexts texts;
  val panel = TextsValue({{"title", texts.title},
                          {"time", texts.time},
                          {"compass", texts.compass},
                          {"variation", texts.variation},
                          {"button", texts.button},
                          {"hint", texts.hint}});
  panel.set("unavailable", UnavailableText());
  return panel;
}

// {lines, compassLine, error}: the window's fields are read by the window's validation, whose
// message refuses them as it would refuse a Compute.
val SunBearing(val texts, const std::string& time, const std::string& compass,
               const std::string& variation, const std::string& separator) {
  val result = val::object();
  const SunAnswer answer =
      AnswerSunPanelOfFields(FieldTextsOf(texts), time, compass, variation, SeparatorOf(separator));
  if (answer.error) {
    result.set("error", *answer.error);
    return result;
  }
  result.set("lines", LinesValue(answer.lines));
  result.set("compassLine", answer.compassLine);
  return result;
}

}  // namespace

EMSCRIPTEN_BINDINGS(ortivo_sun) {
  emscripten::function("sunPanel", &SunPanel);
  emscripten::function("sunBearing", &SunBearing);
}

}  // namespace ortivo
