#include <cstdio>

#include "cli/year_tables.h"
#include "engine/arithmetic.h"
#include "present/day_words.h"

namespace ortivo {

namespace {

constexpr char Point = '.';
constexpr char Comma = ',';

constexpr char Header[] =
    "date,kind,clock_offset,sunrise,sunset,civil_begin,civil_end,civil_length,nautical_begin,"
    "nautical_end,nautical_length,astronomical_begin,astronomical_end,astronomical_length,"
    "declination,azimuth\r\n";

// HH:MM on the clock of the day the time falls on.
std::string ClockText(const ClockTime& time) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(time.hour),
                static_cast<int>(time.minute));
  return text;
}

class Row {
 public:
  void cell(const std::string& text) {
    if (!first_) text_ += Comma;
    first_ = false;
    text_ += text;
  }
  void empty(int cells) {
    for (int i = 0; i < cells; ++i) cell("");
  }
  void twilight(const Twilight& twilight) {
    if (twilight.happens()) {
      cell(ClockText(twilight.begin));
      cell(ClockText(twilight.end));
    } else {
      empty(2);
    }
    cell(NumberText(twilight.length, Point));
  }
  std::string take() { return text_ + "\r\n"; }

 private:
  std::string text_;
  bool first_ = true;
};

}  // namespace

std::string PlaceTitle(const YearPlace& place) {
  const ReportHeadValues& h = place.head;
  return NumberText(h.latitudeDegrees, Point) + "° " + NumberText(h.latitudeMinutes, Point) + "′ " +
         h.latitudeLetter + ", " + NumberText(h.longitudeDegrees, Point) + "° " +
         NumberText(h.longitudeMinutes, Point) + "′ " + h.longitudeLetter;
}

// CR LF ends the records, as RFC 4180 has it.
std::string YearCsv(const std::vector<YearDay>& days) {
  std::string csv = Header;
  for (const YearDay& day : days) {
    const DayEvents& e = day.events;
    Row row;
    row.cell(IsoDate(day.when.date));
    row.cell(std::string(KindWord(e.kind)));
    row.cell(NumberText(day.clockOffset, Point));
    if (e.polar()) {
      row.empty(11);
      row.cell(NumberText(e.declinationAtRise, Point));
      row.cell("");
    } else {
      row.cell(ClockText(e.rise));
      row.cell(ClockText(e.set));
      row.twilight(e.civil);
      row.twilight(e.nautical);
      row.twilight(e.astronomical);
      row.cell(NumberText(e.declinationAtRise, Point));
      row.cell(NumberText(e.risingAzimuth, Point));
    }
    csv += row.take();
  }
  return csv;
}

}  // namespace ortivo
