// The page's call into the precise opinion: for the field texts of the day the window's lines
// show and the typed height of eye, the lines of both opinions side by side, or the message that
// refuses them.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include "engine/day_kind.h"
#include "input/height_of_eye.h"
#include "input/observer_reading.h"
#include "precise/precise_day.h"
#include "present/precise_lines.h"
#include "present/precise_switch.h"
#include "web/api/values.h"

namespace ortivo {

namespace {

using emscripten::val;

// {lines} or {error}; an empty object where the fields hold no day (the window says why).
val Precise(val texts, const std::string& heightText, const std::string& separator) {
  val result = val::object();
  const ObserverReading reading = ReadObserverInput(FieldTextsOf(texts));
  if (!reading.input) return result;
  const std::optional<double> height = ReadHeightOfEye(heightText);
  if (!height) {
    result.set("error",
               std::string(precise::PreciseErrorText(precise::PreciseError::BadHeightOfEye)));
    return result;
  }
  const PreciseComparison comparison =
      ComparePreciseDay(*reading.input, ComputeDay(*reading.input, reading.numbers),
                        {.heightOfEye = *height}, SeparatorOf(separator));
  if (comparison.error) {
    result.set("error", *comparison.error);
    return result;
  }
  result.set("lines", LinesValue(comparison.lines));
  return result;
}

// The switch's and the field's texts.
val PreciseTexts() {
  val texts = val::object();
  texts.set("switchText", std::string(PreciseSwitchText));
  texts.set("heightCaption", std::string(HeightOfEyeCaption));
  texts.set("heightStart", std::string(HeightOfEyeStartText));
  return texts;
}

}  // namespace

EMSCRIPTEN_BINDINGS(ortivo_precise) {
  emscripten::function("precise", &Precise);
  emscripten::function("preciseTexts", &PreciseTexts);
}

}  // namespace ortivo
