// `ortivo day --json`: the day's events as one JSON object, the same bytes in every locale. Every
// field is always there; an event that does not happen is null. The keys of each object are in
// alphabetical order; "precise" is there only with --precise. packaging/ortivo.1.in documents
// each field with its unit.
#pragma once

#include <string>

#include "formats/day_record.h"

namespace ortivo {

// The object "input" of a record but for its date, kept from one record to the next: the days of
// one place share it, and a run of many days builds it once for each place (and each change of
// its clock).
struct DayJsonInputs {
  bool known = false;
  std::int16_t civilAltitude = 0, summerTime = 0, zone = 0;
  double shownOffset = 0, latitude = 0, longitude = 0;
  std::string timeZone;
  std::string beforeDate;  // {"civilAltitude":…,"date":"
  std::string afterDate;   // ","latitude":…}
};

// The record as one line, without its line end, appended to out.
void AppendDayJson(std::string& out, const DayRecord& record, DayJsonInputs& inputs);

// The same line on its own.
std::string DayJson(const DayRecord& record);

}  // namespace ortivo
