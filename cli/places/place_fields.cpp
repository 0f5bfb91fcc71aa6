#include "cli/places/place_fields.h"

#include <array>

#include "engine/arithmetic.h"

namespace ortivo {

namespace {

// A day or a month of 0 draws no warning in the window, which computes with it as it stands; the
// command line refuses it, under the field's own exclamation.
struct ZeroRefusal {
  Field field;
  std::string_view text;
};
constexpr std::array<ZeroRefusal, 2> ZeroRefusals = {{
    {Field::Day, "Полундра!\nДни месяца считают с 1!"},
    {Field::Month, "Карамба!\nМесяцы года считают с 1!"},
}};

}  // namespace

std::optional<std::string> RangeRefusal(const FieldTexts& texts) {
  for (const FieldRule& rule : FieldRules()) {
    const std::string& text = TextOf(texts, rule.field);
    if (auto warning = RangeWarning(rule.field, text)) return warning;
    for (const ZeroRefusal& zero : ZeroRefusals) {
      if (zero.field == rule.field && !text.empty() && Val(text) == 0) {
        return std::string(zero.text);
      }
    }
  }
  return std::nullopt;
}

PlaceFields FieldsOfPlace(const ObserverOptions& options) {
  OptionFields converted = FieldTextsOfOptions(options);
  if (!converted.texts) return {std::nullopt, ExitUsage, converted.usageError};
  if (auto refusal = RangeRefusal(*converted.texts)) return {std::nullopt, ExitRefused, *refusal};
  return {std::move(converted.texts), ExitOk, ""};
}

}  // namespace ortivo
