#include <cstdio>
#include <initializer_list>
#include <optional>

#include "engine/arithmetic.h"
#include "engine/calendar.h"
#include "engine/units.h"
#include "formats/year_tables.h"
#include "present/day_words.h"
#include "present/precise_lines.h"

namespace ortivo {

namespace {

constexpr char PlaceColumn[] = "place";
constexpr char Columns[] =
    "date,kind,clock_offset,sunrise,sunset,civil_begin,civil_end,civil_length,nautical_begin,"
    "nautical_end,nautical_length,astronomical_begin,astronomical_end,astronomical_length,"
    "declination,azimuth,day_length,transit,"
    // The day each time falls on, from the row's date: -1 the evening before, 1 the morning after.
    "sunrise_day_offset,sunset_day_offset,civil_begin_day_offset,civil_end_day_offset,"
    "nautical_begin_day_offset,nautical_end_day_offset,astronomical_begin_day_offset,"
    "astronomical_end_day_offset,transit_day_offset";
constexpr int DayOffsetColumns = 9;
constexpr char PreciseColumns[] =
    ",precise_kind,precise_sunrise,precise_sunset,precise_transit,precise_civil_begin,"
    "precise_civil_end,precise_nautical_begin,precise_nautical_end,precise_astronomical_begin,"
    "precise_astronomical_end,precise_declination,precise_azimuth,precise_height,"
    "precise_civil_all_night,precise_nautical_all_night,precise_astronomical_all_night";
constexpr int AngleDecimals = 2;  // degrees, as the window shows them
constexpr char RecordEnd[] = "\r\n";
constexpr char Quote = '"';

// HH:MM on the clock of the day the time falls on.
std::string ClockText(const ClockTime& time) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(time.hour),
                static_cast<int>(time.minute));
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
  void twilight(const Twilight& twilight) {
    if (twilight.happens()) {
      cell(ClockText(twilight.begin));
      cell(ClockText(twilight.end));
      number(twilight.length);
    } else {
      // No begin, no end, no length: the cells JSON gives null.
      empty(3);
    }
  }
  void dayOffset(const ClockTime& time) { cell(std::to_string(time.dayOffset())); }
  void dayOffsets(const Twilight& twilight) {
    if (!twilight.happens()) return empty(2);
    dayOffset(twilight.begin);
    dayOffset(twilight.end);
  }
  void declination(const DayEvents& events) {
    if (!events.declinationKnown) return cell("");
    number(events.declinationAtRise);
  }
  // A precise time as an ISO 8601 date-time on the row's clock (its day may be the one before or
  // after the row's date), empty where the precise day has none.
  void seconds(const std::optional<double>& seconds, double julianNoon, double clockOffset) {
    if (!seconds) return cell("");
    cell(PreciseIsoTime(*seconds, julianNoon, clockOffset));
  }
  void angle(const std::optional<double>& degrees) {
    if (!degrees) return cell("");
    number(RoundToDecimals(*degrees, AngleDecimals));
  }
  void precise(const precise::PreciseDay& p, double julianNoon, double clockOffset) {
    cell(std::string(PreciseKindWord(p)));
    seconds(p.sun.up, julianNoon, clockOffset);
    seconds(p.sun.down, julianNoon, clockOffset);
    seconds(p.transit, julianNoon, clockOffset);
    const precise::AltitudeCrossings* twilights[] = {&p.civil, &p.nautical, &p.astronomical};
    for (const precise::AltitudeCrossings* c : twilights) {
      seconds(c->up, julianNoon, clockOffset);
      seconds(c->down, julianNoon, clockOffset);
    }
    angle(p.declinationAtRise);
    angle(p.azimuthAtRise);
    number(p.horizon.heightOfEye);
    // The Sun above the twilight's limit all night (twilight all night) against a twilight that
    // never comes: both have no times.
    for (const precise::AltitudeCrossings* c : twilights) {
      cell(c->side == precise::DaySide::AlwaysAbove ? "true" : "false");
    }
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

CsvDialect CsvDialectOfOption(const std::optional<char>& separator) {
  return CsvDialectOf(separator.value_or('.'));
}

std::string PlaceTitle(const YearPlace& place) {
  const ReportHeadValues& h = place.head;
  constexpr char Point = '.';
  return NumberText(h.latitudeDegrees, Point) + "° " + NumberText(h.latitudeMinutes, Point) + "′ " +
         h.latitudeLetter + ", " + NumberText(h.longitudeDegrees, Point) + "° " +
         NumberText(h.longitudeMinutes, Point) + "′ " + h.longitudeLetter;
}

std::string CsvHeader(const CsvDialect& dialect, bool places, bool precise) {
  std::string header = places ? std::string(PlaceColumn) + "," + Columns : std::string(Columns);
  if (precise) header += PreciseColumns;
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
  if (e.polar()) {
    row.empty(11);
    row.declination(e);
    row.empty(3);
    row.empty(DayOffsetColumns);
  } else {
    row.cell(ClockText(e.rise));
    row.cell(ClockText(e.set));
    row.twilight(e.civil);
    row.twilight(e.nautical);
    row.twilight(e.astronomical);
    row.declination(e);
    row.number(e.risingAzimuth);
    row.number(e.dayLength.hours * MinutesPerHour + e.dayLength.minutes);
    row.cell(ClockText(e.transit));
    row.dayOffset(e.rise);
    row.dayOffset(e.set);
    row.dayOffsets(e.civil);
    row.dayOffsets(e.nautical);
    row.dayOffsets(e.astronomical);
    row.dayOffset(e.transit);
  }
  if (day.precise != nullptr) {
    const std::optional<DayNumbers> numbers =
        ComputeDayNumbers(static_cast<std::int16_t>(day.date.day),
                          static_cast<std::int16_t>(day.date.month), day.date.year);
    row.precise(*day.precise, numbers ? numbers->julianNoon : 0, day.clockOffset);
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
