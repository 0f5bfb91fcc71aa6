#include "cli/day_command.h"

#include "cli/day_json.h"
#include "engine/day_kind.h"
#include "present/result_panel.h"

namespace ortivo {

CommandOutput RunDayCommand(const FieldTexts& texts, char decimalSeparator, DayFormat format) {
  const ObserverReading reading = ReadObserverInput(texts);
  if (!reading.input) {
    return {ExitRefused, "", std::string(InputErrorText(*reading.error)) + "\n"};
  }
  const DayEvents events = ComputeDay(*reading.input, reading.numbers);
  if (format == DayFormat::Json) {
    return {ExitOk, DayJson(events, reading.numbers) + "\n", ""};
  }
  const ResultPanel panel = ComposeResultPanel(
      events, reading.numbers, TextOf(texts, Field::LatitudeName), decimalSeparator);
  std::string out;
  for (const std::string& line : panel.lines) out += line + "\n";
  return {ExitOk, out, ""};
}

}  // namespace ortivo
