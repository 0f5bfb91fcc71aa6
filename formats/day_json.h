// `ortivo day --json`: the day's events as one JSON object, the same bytes in every locale. Every
// field is always there; an event that does not happen is null. The keys of each object are in
// alphabetical order; "precise" is there only with --precise. packaging/ortivo.1.in documents
// each field with its unit.
#pragma once

#include <string>

#include "formats/day_record.h"

namespace ortivo {

// One line, without its line end.
std::string DayJson(const DayRecord& record);

}  // namespace ortivo
