// The page of a year report for one day of its run: the head of the entered date and place, the row
// of any day from the start to 31 December with either summer-time value of the run, and the foot,
// under both decimal separators. Every line encodes to Windows-1251 and back unchanged, carries no
// line end but the two the page holds, and the row shows only whole times inside the day.
#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/arithmetic.h"
#include "engine/day_kind.h"
#include "engine/julian.h"
#include "fuzz/fuzz_bytes.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/shown_day.h"
#include "fuzz/typed_fields.h"
#include "report/page_writer.h"

namespace {

using namespace ortivo;
using ortivo::fuzz::Require;

constexpr std::size_t HeadLines = 13;
constexpr std::size_t FootLines = 3;
constexpr std::size_t HeadLineWithBreak = 4;  // line 5 of the head, counted from 0
constexpr std::size_t FootLineWithBreak = 1;  // line 2 of the foot
constexpr std::string_view LineBreak = "\r\n";
constexpr const char* PageEncoding = "windows-1251";

void CheckLine(const std::string& line, bool holdsBreak) {
  const QString text = QString::fromUtf8(line);
  Require(text.toUtf8() == QByteArray::fromStdString(line), "a page line is not UTF-8: " + line);
  QStringEncoder encoder(PageEncoding);
  const QByteArray bytes = encoder.encode(text);
  Require(!encoder.hasError(), "a page line does not encode to Windows-1251: " + line);
  QStringDecoder decoder(PageEncoding);
  const QString back = decoder.decode(bytes);
  Require(back == text, "a page line does not come back from Windows-1251: " + line);
  const std::size_t breaks = line.find(LineBreak) == std::string::npos ? 0 : 1;
  const std::size_t ends = static_cast<std::size_t>(std::count(line.begin(), line.end(), '\r') +
                                                    std::count(line.begin(), line.end(), '\n'));
  Require(ends == (holdsBreak ? 2 : 0) && breaks == (holdsBreak ? 1 : 0),
          "a page line with a stray line end");
}

void CheckLines(const ReportLines& lines, std::size_t count, std::size_t lineWithBreak) {
  Require(lines.size() == count, "a part of the page with a wrong number of lines");
  for (std::size_t i = 0; i < lines.size(); ++i) CheckLine(lines[i], i == lineWithBreak);
}

constexpr std::size_t NoBreak = static_cast<std::size_t>(-1);

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Require(QStringEncoder(PageEncoding).isValid(), "no Windows-1251 encoder");
  fuzz::ByteReader bytes(data, size);
  const bool typed = bytes.bit();
  const std::size_t dayPick = bytes.below(1 << 16);
  const int summerPick = bytes.below(3);
  const FieldTexts texts =
      typed ? fuzz::TypedFieldTexts(bytes) : fuzz::SplitFieldTexts(bytes.rest());

  const ObserverReading reading = ReadObserverInput(texts, ReadPurpose::YearReport);
  if (!reading.input) return 0;
  const ObserverInput& input = *reading.input;
  const DayNumbers& start = reading.numbers;

  const ReportHeadValues head = ReportHeadValuesOf(input, texts);

  // One day of the run: the start day or a later one up to the last day of the year, with the
  // summer time as typed or as the run switches it.
  const int lastDay = start.isLeap ? 366 : 365;
  const bool hasRows = start.dayOfYear <= lastDay;
  const int step =
      hasRows ? static_cast<int>(dayPick % static_cast<std::size_t>(lastDay - start.dayOfYear + 1))
              : 0;
  const double julianDate = start.julianNoon + step;
  const CalendarDate date = JulianDateToCalendar(julianDate);
  Require(date.day >= 1 && date.day <= 31 && date.month >= 1 && date.month <= 12,
          "a row date outside the calendar");
  const std::string summerTexts[] = {TextOf(texts, Field::SummerTime), "1", "0"};
  ObserverInput dayInput = input;
  dayInput.clockOffset = input.zone + Val(summerTexts[summerPick]);
  const DayEvents events =
      ComputeDay(dayInput,
                 DayNumbersOfJulianNoon(
                     start.isLeap, static_cast<std::int16_t>(start.dayOfYear + step), julianDate),
                 ReportDayRules);
  fuzz::CheckShownDay(events, fuzz::ShownOn::ReportPage);

  const bool polar = events.kind == DayKind::PolarNight || events.kind == DayKind::PolarDay;
  for (const char separator : {',', '.'}) {
    CheckLines(WriteReportHead(head, separator), HeadLines, HeadLineWithBreak);
    if (hasRows) CheckLines(WriteReportRow(date, events, separator), polar ? 2 : 3, NoBreak);
    CheckLines(WriteReportFoot(), FootLines, FootLineWithBreak);
  }
  return 0;
}
