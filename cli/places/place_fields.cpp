#include "cli/places/place_fields.h"

#include <array>

#include "engine/arithmetic.h"
#include "engine/julian.h"
#include "engine/units.h"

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

// The date of texts the window's reading takes is a date of the calendar when its Julian date
// turns back into the same day, month and year.
bool IsCalendarDate(const ObserverReading& reading) {
  const CalendarDate date = JulianDateToCalendar(reading.numbers.julianNoon);
  return date.day == reading.input->day && date.month == reading.input->month &&
         date.year == reading.input->year;
}

// A longitude past 180 degrees (180:01E) is refused as such: the window's reading would first
// find the zone wrong for it, since its zone tests come first.
constexpr double MaxLongitude = 180;  // degrees
bool BeyondLongitudes(const FieldTexts& texts) {
  return Val(TextOf(texts, Field::LongitudeDegrees)) +
             Val(TextOf(texts, Field::LongitudeMinutes)) / MinutesPerDegree >
         MaxLongitude;
}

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
  if (!converted.usageError.empty()) return {std::nullopt, ExitUsage, converted.usageError, {}};
  if (!converted.texts) return {std::nullopt, ExitRefused, converted.refusal, {}};
  if (auto refusal = RangeRefusal(*converted.texts)) {
    return {std::nullopt, ExitRefused, *refusal, {}};
  }
  if (BeyondLongitudes(*converted.texts)) {
    return {std::nullopt, ExitRefused, std::string(InputErrorText(InputError::BadLongitude)), {}};
  }
  // The window's own refusals come from its reading, in its order; a date it takes that the
  // calendar has not is refused as the window refuses 29 February of a year it finds common.
  ObserverReading reading = ReadObserverInput(*converted.texts);
  if (reading.input && !IsCalendarDate(reading)) {
    return {std::nullopt, ExitRefused, std::string(InputErrorText(InputError::NotLeapYear)), {}};
  }
  return {std::move(converted.texts), ExitOk, "", std::move(reading)};
}

}  // namespace ortivo
