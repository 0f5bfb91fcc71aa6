#include "formats/day_formats.h"

#include <array>

#include "formats/day_json.h"
#include "formats/year_tables.h"
#include "present/day_words.h"
#include "present/precise_lines.h"
#include "present/result_panel.h"

namespace ortivo {

namespace {

std::string NoHead(const DayWriting&) { return ""; }

// The window's fourteen lines; several records each under its place and date.
void TextRecord(const DayRecord& r, const DayWriting& w, DayOutput& out) {
  std::string& text = out.text;
  if (w.headings) {
    if (r.placeName != nullptr) text += *r.placeName + ", ";
    text += DateText(r.date) + "\n";
  }
  const ResultPanel panel = ComposeResultPanel(r.events, r.numbers, w.decimalSeparator,
                                               r.clockMoved ? ShownDays::Named : ShownDays::Hidden);
  for (const std::string& line : panel.lines) text += line + "\n";
  if (r.precise) {
    text += "\n";
    for (const std::string& line :
         ComposePreciseLines(r.events, *r.precise, w.decimalSeparator, r.instantClock)) {
      text += line + "\n";
    }
  }
  if (w.headings) text += "\n";
}

// JSON Lines: one object a line.
void JsonRecord(const DayRecord& r, const DayWriting&, DayOutput& out) {
  AppendDayJson(out.text, r, out.json);
  out.text += '\n';
}

std::string CsvHead(const DayWriting& w) { return CsvHeader(w.csv, w.places, w.precise); }

void CsvRecord(const DayRecord& r, const DayWriting& w, DayOutput& out) {
  out.text += CsvRow(w.csv, {r.placeName, r.date, r.shownOffset, r.events,
                             r.precise ? &*r.precise : nullptr, &r.instantClock});
}

// In the order of DayFormat.
constexpr std::array<DayFormatEntry, 3> Formats = {{
    {"text", "строки окна", DayFormat::Text, NoHead, TextRecord},
    {"json", "JSON Lines", DayFormat::Json, NoHead, JsonRecord},
    {"csv", "таблица", DayFormat::Csv, CsvHead, CsvRecord},
}};
constexpr bool InFormatOrder() {
  for (std::size_t i = 0; i < Formats.size(); ++i) {
    if (static_cast<std::size_t>(Formats[i].format) != i) return false;
  }
  return true;
}
static_assert(InFormatOrder());

}  // namespace

std::span<const DayFormatEntry> DayFormats() { return Formats; }

std::optional<DayFormatEntry> DayFormatNamed(std::string_view name) {
  for (const DayFormatEntry& entry : Formats) {
    if (entry.name == name) return entry;
  }
  return std::nullopt;
}

const DayFormatEntry& DayFormatOf(DayFormat format) {
  return Formats[static_cast<std::size_t>(format)];
}

}  // namespace ortivo
