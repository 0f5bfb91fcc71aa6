// One place and one date of a command as the twelve field texts, with the refusals the command line
// adds to the window's validation: it has no live warning while typing, so every warning of the
// fields' range checks refuses the value.
#pragma once

#include <optional>
#include <string>

#include "cli/command_output.h"
#include "cli/places/observer_options.h"
#include "input/observer_reading.h"

namespace ortivo {

// The field texts, or the answer that refuses them: a usage error (status 2) for a text no field
// takes, a refusal (status 1) with the warning the window would show while typing, or with the
// window's message for a date the calendar does not have (29 February 1900 and 2100, which the
// window's rule of four years lets through).
struct PlaceFields {
  std::optional<FieldTexts> texts;
  int status = ExitOk;
  std::string message;  // one or two lines, without the last line feed
  // The window's reading of the texts (ReadPurpose::Compute), which may still refuse them.
  ObserverReading reading;
};

PlaceFields FieldsOfPlace(const ObserverOptions& options);

// The warning that refuses a field text on the command line: the window's range warning of the
// field (its exclamation, a line feed, its message), and a day or month of 0, which the window lets
// through to the computation. None when every text is in range.
std::optional<std::string> RangeRefusal(const FieldTexts& texts);

}  // namespace ortivo
