#include <cstdio>

#include "cli/day_words.h"
#include "cli/year_tables.h"
#include "engine/arithmetic.h"

namespace ortivo {

namespace {

constexpr char PlaceColumn[] = "place";
constexpr char Columns[] =
    "date,kind,clock_offset,sunrise,sunset,civil_begin,civil_end,civil_minutes,nautical_begin,"
    "nautical_end,nautical_minutes,astronomical_begin,astronomical_end,astronomical_minutes,"
    "declination,azimuth";
constexpr char RecordEnd[] = "\r\n";
constexpr char Quote = '"';

std::string ClockText(double hour, double minute) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(hour), static_cast<int>(minute));
  return text;
}

class Row {
 public:
  explicit Row(const CsvDialect& dialect) : dialect_(dialect) {}
  void cell(const std::string& text) {
    if (!first_) text_ += dialect_.cell;
    first_ = false;
    text_ += text;
  }
  // A text that may hold the separator, a quotation mark or a line end: quoted (RFC 4180).
  void quoted(const std::string& text) {
    if (text.find_first_of(std::string{dialect_.cell, Quote, '\r', '\n'}) == std::string::npos) {
      return cell(text);
    }
    std::string q(1, Quote);
    for (const char c : text) {
      if (c == Quote) q += Quote;
      q += c;
    }
    cell(q + Quote);
  }
  void number(double value) { cell(NumberText(value, dialect_.decimal)); }
  void empty(int cells) {
    for (int i = 0; i < cells; ++i) cell("");
  }
  void twilight(double minutes, double beginHour, double beginMinute, double endHour,
                double endMinute, double length) {
    if (TwilightReached(minutes)) {
      cell(ClockText(beginHour, beginMinute));
      cell(ClockText(endHour, endMinute));
    } else {
      empty(2);
    }
    number(length);
  }
  std::string take() { return text_ + RecordEnd; }

 private:
  const CsvDialect& dialect_;
  std::string text_;
  bool first_ = true;
};

}  // namespace

CsvDialect CsvDialectOf(char decimalSeparator) {
  if (decimalSeparator == ',') return {';', ','};
  return {',', '.'};
}

std::string PlaceTitle(const YearPlace& place) {
  const ReportHeadValues& h = place.head;
  constexpr char Point = '.';
  return NumberText(h.latitudeDegrees, Point) + "° " + NumberText(h.latitudeMinutes, Point) + "′ " +
         h.latitudeLetter + ", " + NumberText(h.longitudeDegrees, Point) + "° " +
         NumberText(h.longitudeMinutes, Point) + "′ " + h.longitudeLetter;
}

std::string CsvHeader(const CsvDialect& dialect, bool places) {
  std::string header = places ? std::string(PlaceColumn) + "," + Columns : std::string(Columns);
  for (char& c : header) {
    if (c == ',') c = dialect.cell;
  }
  return header + RecordEnd;
}

std::string CsvRow(const CsvDialect& dialect, const CsvDay& day) {
  const DayEvents& e = day.events;
  Row row(dialect);
  if (day.place != nullptr) row.quoted(*day.place);
  row.cell(IsoDate(day.date));
  row.cell(std::string(KindWord(e.kind)));
  row.number(day.clockOffset);
  if (e.kind == DayKind::PolarNight || e.kind == DayKind::PolarDay) {
    row.empty(11);
    row.number(e.declinationAtRise);
    row.cell("");
  } else {
    row.cell(ClockText(e.riseHour, e.riseMinute));
    row.cell(ClockText(e.setHour, e.setMinute));
    row.twilight(e.civilMinutes, e.civilBeginHour, e.civilBeginMinute, e.civilEndHour,
                 e.civilEndMinute, e.civilLength);
    row.twilight(e.nauticalMinutes, e.nauticalBeginHour, e.nauticalBeginMinute, e.nauticalEndHour,
                 e.nauticalEndMinute, e.nauticalLength);
    row.twilight(e.astronomicalMinutes, e.astronomicalBeginHour, e.astronomicalBeginMinute,
                 e.astronomicalEndHour, e.astronomicalEndMinute, e.astronomicalLength);
    row.number(e.declinationAtRise);
    row.number(e.risingAzimuth);
  }
  return row.take();
}

std::string YearCsv(const std::vector<YearDay>& days, const CsvDialect& dialect) {
  std::string csv = CsvHeader(dialect, false);
  for (const YearDay& day : days) {
    csv += CsvRow(dialect, {nullptr, day.when.date, day.clockOffset, day.events});
  }
  return csv;
}

}  // namespace ortivo
