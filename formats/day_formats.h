// The formats of `ortivo day`: one table of each format's name and writers.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "formats/day_json.h"
#include "formats/day_record.h"
#include "formats/year_tables.h"

namespace ortivo {

enum class DayFormat { Text, Json, Csv };

// What a writer needs besides the record.
struct DayWriting {
  char decimalSeparator = '.';  // of the lines for a person
  CsvDialect csv;               // of the CSV
  bool headings = false;        // more than one record: each text block under its date
  bool places = false;          // the records are of --places: the CSV names the place
  bool precise = false;         // --precise: the CSV has the precise columns
};

// The text of a run's records, and what its writers keep from one record to the next.
struct DayOutput {
  std::string text;
  DayJsonInputs json;
};

struct DayFormatEntry {
  std::string_view name;
  std::string_view description;  // for the help
  DayFormat format;
  std::string (*head)(const DayWriting&);                           // before the first record
  void (*record)(const DayRecord&, const DayWriting&, DayOutput&);  // appended to the output
};

// Every format, the first the default, in the order of DayFormat.
std::span<const DayFormatEntry> DayFormats();
std::optional<DayFormatEntry> DayFormatNamed(std::string_view name);
const DayFormatEntry& DayFormatOf(DayFormat format);

}  // namespace ortivo
