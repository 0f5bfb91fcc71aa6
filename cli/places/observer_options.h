// The observer's options of the command line turned into the twelve field texts, so that the
// command reads them as the window reads its fields: every text passes its field's keystroke filter
// and length limit, and the validation that follows is the window's own.
#pragma once

#include <optional>
#include <string>

#include "input/observer_reading.h"

namespace ortivo {

// The options as given; an option not given is empty (the civil altitude starts like its field).
struct ObserverOptions {
  std::string date;       // "15.12.2009" (day, month, year as the fields hold them) or "2009-12-15"
  std::string latitude;   // "55:45N", "55 45 N", "55N": degrees, optional minutes, the letter
  std::string longitude;  // "37:37E"
  std::string zone;       // "3", "-5"
  bool summerTime = false;
  std::string civilAltitude = "-6";
  std::string dateOption = "--date";  // the option that gave the date, for its messages
};

// The field texts, or a usage message (Russian, one line) for an option whose text a field would
// not take as it stands: a character the field's filter drops, or more characters than it holds,
// or a year of one or two digits (which a person means as 2009, the window as 9). Lower-case
// letters are taken in upper case, as the fields take them; blanks around a value are dropped. An
// empty piece (an option not given, a date without its year) gives an empty field, which the
// validation then refuses. Minutes or seconds of 60 or more in an angle give the refusal of the
// minutes field's warning instead (its exclamation, a line feed, its message).
struct OptionFields {
  std::optional<FieldTexts> texts;
  std::string usageError;
  std::string refusal;
};
OptionFields FieldTextsOfOptions(const ObserverOptions& options);

// A date as the fields take it: "2009-12-15" (ISO 8601) as "15.12.2009", blanks around it dropped,
// any other text as it stands.
std::string DateInFieldForm(std::string_view date);

}  // namespace ortivo
