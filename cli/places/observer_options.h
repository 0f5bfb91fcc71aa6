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
  std::string date;       // "15.12.2009": day, month, year as the fields hold them
  std::string latitude;   // "55:45N", "55 45 N", "55N": degrees, optional minutes, the letter
  std::string longitude;  // "37:37E"
  std::string zone;       // "3", "-5"
  bool summerTime = false;
  std::string civilAltitude = "-6";
};

// The field texts, or a usage message (Russian, one line) for an option whose text a field would
// not take as it stands: a character the field's filter drops, or more characters than it holds.
// Lower-case letters are taken in upper case, as the fields take them. An empty piece (an option
// not given, a date without its year) gives an empty field, which the validation then refuses.
struct OptionFields {
  std::optional<FieldTexts> texts;
  std::string usageError;
};
OptionFields FieldTextsOfOptions(const ObserverOptions& options);

}  // namespace ortivo
