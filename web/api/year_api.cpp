// The page's seagull: the year run into a buffer of the report file's bytes, and the same days as
// the command line's table and picture.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <ctime>

#include "formats/year_tables.h"
#include "input/observer_reading.h"
#include "report/year_days.h"
#include "web/api/page_report.h"
#include "web/api/values.h"

namespace ortivo {

namespace {

using emscripten::val;

val BytesValue(const std::string& bytes) {
  const val view = val(emscripten::typed_memory_view(
      bytes.size(), reinterpret_cast<const unsigned char*>(bytes.data())));
  return val::global("Uint8Array").new_(view);  // a copy that outlives the buffer
}

const char* OutcomeName(ReportOutcome outcome) {
  switch (outcome) {
    case ReportOutcome::Written:
      return "written";
    case ReportOutcome::Refused:
      return "refused";
    case ReportOutcome::Failed:
      return "failed";
    case ReportOutcome::Ignored:
      return "ignored";
  }
  return "";
}

// {outcome, fileName, page (Windows-1251 bytes), events, csv, ics, svg}: the tables only for a
// page that was written; the calendar of the risings and settings.
val YearReport(val texts, const std::string& separator) {
  const FieldTexts fields = FieldTextsOf(texts);
  const PageReport report = RunPageReport(fields, SeparatorOf(separator));
  val result = val::object();
  result.set("outcome", std::string(OutcomeName(report.outcome)));
  result.set("events", WindowEventsValue(report.record));
  if (report.outcome != ReportOutcome::Written) return result;
  result.set("fileName", report.fileName);
  result.set("page", BytesValue(report.bytes));

  // The same days as the page's, computed once by the run.
  const std::vector<YearDay>& days = report.year.days;
  const YearPlace& place = report.year.place;
  // The fields as the run read them, for the calendar's UIDs.
  const ObserverInput input = *ReadObserverInput(fields, ReadPurpose::YearReport).input;
  result.set("csv", YearCsv(days));
  // The calendar's stamp is the time of the run, as the command line's.
  const auto now = static_cast<std::int64_t>(std::time(nullptr));
  result.set("ics",
             YearIcs({{nullptr, place, &days, nullptr, IcsInputKey(input, "", std::nullopt)}},
                     false, now));
  result.set("svg", YearSvg(days, place));
  return result;
}

}  // namespace

EMSCRIPTEN_BINDINGS(ortivo_year) { emscripten::function("yearReport", &YearReport); }

}  // namespace ortivo
