// The readings of a sight's texts and the page's panel «Обсервация по Солнцу».
#include <cmath>
#include <string>

#include "engine/units.h"
#include "input/height_of_eye.h"
#include "present/sight_lines.h"

namespace ortivo {

namespace {

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// A decimal reading within limits: malformed where it is no number.
Reading Within(std::string_view text, double lowest, double highest) {
  const std::optional<double> value = PlainDecimal(Trimmed(text));
  if (!value) return {std::nullopt, true};
  if (!(*value >= lowest && *value <= highest)) return {std::nullopt, false};
  return {value, false};
}

}  // namespace

Reading ReadSextantAltitude(std::string_view given) {
  std::string_view text = Trimmed(given);
  for (const std::string_view mark : {"′", "'"}) {
    if (text.size() >= mark.size() && text.substr(text.size() - mark.size()) == mark) {
      text.remove_suffix(mark.size());
      break;
    }
  }
  std::optional<double> degrees;
  std::size_t split = std::string_view::npos, width = 0;
  for (const std::string_view mark : {":", "°", " "}) {
    if (const std::size_t at = text.find(mark); at != std::string_view::npos) {
      split = at;
      width = mark.size();
      break;
    }
  }
  if (split == std::string_view::npos) {
    degrees = PlainDecimal(text);
  } else {
    const std::string_view whole = text.substr(0, split);
    const std::optional<double> minutes = PlainDecimal(Trimmed(text.substr(split + width)));
    if (!AllDigits(whole) || whole.size() > 3 || !minutes || *minutes < 0) {
      return {std::nullopt, true};
    }
    if (*minutes >= MinutesPerDegree) return {std::nullopt, false};
    degrees = PlainDecimal(whole).value_or(0) + *minutes / MinutesPerDegree;
  }
  if (!degrees) return {std::nullopt, true};
  if (!(*degrees >= 0 && *degrees <= QuarterCircle)) return {std::nullopt, false};
  return {degrees, false};
}

std::optional<precise::Limb> ReadLimb(std::string_view text) {
  text = Trimmed(text);
  for (std::size_t i = 0; i < std::size(SightLimbChoices); ++i) {
    if (text == SightLimbChoices[i].first) return static_cast<precise::Limb>(i);
  }
  return std::nullopt;
}

Reading ReadIndexCorrection(std::string_view text) {
  return Within(text, -HighestIndexCorrection, HighestIndexCorrection);
}

Reading ReadAirTemperature(std::string_view text) {
  return Within(text, LowestAirTemperature, HighestAirTemperature);
}

Reading ReadAirPressure(std::string_view text) {
  return Within(text, LowestAirPressure, HighestAirPressure);
}

SightAnswer AnswerSightPanel(const ObserverInput& input, const SightPanelFields& f,
                             char separator) {
  const auto refused = [](std::string_view message) {
    SightAnswer answer;
    answer.error = std::string(message);
    return answer;
  };
  SightObservation o;
  o.year = static_cast<int>(input.year);
  o.month = input.month;
  o.day = input.day;
  o.clockOffset = input.clockOffset;
  if (!Trimmed(f.time).empty() || !f.noon) {
    const Reading time = ReadClockTime(Trimmed(f.time));
    if (!time.value) return refused(precise::PreciseErrorText(precise::PreciseError::BadTime));
    o.seconds = time.value;
  }
  const Reading altitude = ReadSextantAltitude(f.altitude);
  if (!altitude.value) return refused(BadAltitudeText);
  o.sextantAltitude = *altitude.value;
  if (!Trimmed(f.limb).empty()) {
    const std::optional<precise::Limb> limb = ReadLimb(f.limb);
    if (!limb) return refused(BadLimbText);
    o.limb = *limb;
  }
  if (!Trimmed(f.indexCorrection).empty()) {
    const Reading index = ReadIndexCorrection(f.indexCorrection);
    if (!index.value) return refused(BadIndexText);
    o.indexCorrection = *index.value;
  }
  if (!Trimmed(f.height).empty()) {
    const std::optional<double> height = ReadHeightOfEye(Trimmed(f.height));
    if (!height) return refused(precise::PreciseErrorText(precise::PreciseError::BadHeightOfEye));
    o.horizon.heightOfEye = *height;
  }
  if (!Trimmed(f.temperature).empty()) {
    const Reading temperature = ReadAirTemperature(f.temperature);
    if (!temperature.value) return refused(BadTemperatureText);
    o.horizon.temperature = *temperature.value;
  }
  if (!Trimmed(f.pressure).empty()) {
    const Reading pressure = ReadAirPressure(f.pressure);
    if (!pressure.value) return refused(BadPressureText);
    o.horizon.pressure = *pressure.value;
  }
  SightRequest request;
  request.dr = {.latitude = input.latitude, .longitude = input.longitude};
  request.sights.push_back(o);
  request.noon = f.noon;
  return AnswerSight(request, separator);
}

SightAnswer AnswerSightPanelOfFields(const FieldTexts& texts, const SightPanelFields& fields,
                                     char separator) {
  const ObserverReading reading = ReadObserverInput(texts);
  if (!reading.input) {
    SightAnswer answer;
    answer.error = std::string(InputErrorText(*reading.error));
    return answer;
  }
  return AnswerSightPanel(*reading.input, fields, separator);
}

}  // namespace ortivo
