// The page's calls for its panel «Обсервация по Солнцу»: the panel's texts, and the line of
// position (or the noon latitude) of the sextant altitude typed, on the window's date and at its
// place as the dead reckoning, with its plotting sheet; the same answers as `ortivo sight`, from
// the same core.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include "formats/sight_svg.h"
#include "input/observer_reading.h"
#include "present/sight_lines.h"
#include "web/api/values.h"

namespace ortivo {

namespace {

using emscripten::val;

// {title, time, altitude, limb, limbs: [[value, text]], indexCorrection, height, temperature,
// pressure, noon, button, hint, sheet, unavailable}: unavailable is the message of a build without
// ERFA, empty where the panel computes.
val SightPanel() {
  const SightPanelTexts texts;
  val panel = TextsValue({{"title", texts.title},
                          {"time", texts.time},
                          {"altitude", texts.altitude},
                          {"limb", texts.limb},
                          {"indexCorrection", texts.indexCorrection},
                          {"height", texts.height},
                          {"temperature", texts.temperature},
                          {"pressure", texts.pressure},
                          {"noon", texts.noon},
                          {"button", texts.button},
                          {"hint", texts.hint},
                          {"sheet", texts.sheet}});
  val limbs = val::array();
  for (const auto& [value, text] : SightLimbChoices) {
    val choice = val::array();
    choice.call<void>("push", std::string(value));
    choice.call<void>("push", std::string(text));
    limbs.call<void>("push", choice);
  }
  panel.set("limbs", limbs);
  panel.set("unavailable", UnavailableText());
  return panel;
}

// {lines, interceptLine, sheet, error}: the window's fields are read by the window's validation,
// whose message refuses them as it would refuse a Compute; fields: {time, altitude, limb,
// indexCorrection, height, temperature, pressure, noon}.
val SightLine(val texts, val fields, const std::string& separator) {
  val result = val::object();
  const ObserverReading reading = ReadObserverInput(FieldTextsOf(texts));
  if (!reading.input) {
    result.set("error", std::string(InputErrorText(*reading.error)));
    return result;
  }
  const auto text = [&](const char* key) { return fields[key].as<std::string>(); };
  const std::string time = text("time"), altitude = text("altitude"), limb = text("limb"),
                    index = text("indexCorrection"), height = text("height"),
                    temperature = text("temperature"), pressure = text("pressure");
  const SightPanelFields panel{.time = time,
                               .altitude = altitude,
                               .limb = limb,
                               .indexCorrection = index,
                               .height = height,
                               .temperature = temperature,
                               .pressure = pressure,
                               .noon = fields["noon"].as<bool>()};
  const SightAnswer answer = AnswerSightPanel(*reading.input, panel, SeparatorOf(separator));
  if (answer.error) {
    result.set("error", *answer.error);
    return result;
  }
  result.set("lines", LinesValue(answer.lines));
  result.set("interceptLine", answer.interceptLine);
  result.set("sheet", SightSvg({reading.input->latitude, reading.input->longitude}, answer));
  return result;
}

}  // namespace

EMSCRIPTEN_BINDINGS(ortivo_sight) {
  emscripten::function("sightPanel", &SightPanel);
  emscripten::function("sightLine", &SightLine);
}

}  // namespace ortivo
