#include <cstdio>
#include <optional>

#include "engine/arithmetic.h"
#include "engine/calendar.h"
#include "engine/units.h"
#include "formats/csv_table.h"
#include "formats/year_tables.h"
#include "present/day_words.h"
#include "present/precise_lines.h"

namespace ortivo {

namespace {

constexpr int AngleDecimals = 2;  // degrees, as the window shows them

// A row of the table: the day, and the Julian date of its date for the precise times.
struct CsvDayRow {
  const CsvDay& day;
  double julianNoon = 0;
};
using Column = CsvColumn<CsvDayRow>;

void Number(std::string& out, double value, const CsvDialect& dialect) {
  out += NumberText(value, dialect.decimal);
}

// HH:MM on the clock of the day the time falls on.
void Clock(std::string& out, const ClockTime& time) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(time.hour),
                static_cast<int>(time.minute));
  out += text;
}

// The day a time falls on, from the row's date: -1 the evening before, 1 the morning after.
void DayOffset(std::string& out, const ClockTime& time) { out += std::to_string(time.dayOffset()); }

bool Place(std::string& out, const CsvDayRow& r, const CsvDialect& dialect) {
  if (r.day.place == nullptr) return false;
  AppendCsvText(out, *r.day.place, dialect);
  return true;
}

bool Date(std::string& out, const CsvDayRow& r, const CsvDialect&) {
  out += IsoDate(r.day.date);
  return true;
}

bool Kind(std::string& out, const CsvDayRow& r, const CsvDialect&) {
  out += KindWord(r.day.events.kind);
  return true;
}

bool ClockOffset(std::string& out, const CsvDayRow& r, const CsvDialect& dialect) {
  Number(out, r.day.clockOffset, dialect);
  return true;
}

// A time of a day with rising and setting, as written (its clock or its day); a polar day or
// night has none.
using TimeWriter = void (*)(std::string&, const ClockTime&);
template <ClockTime DayEvents::*time, TimeWriter write>
bool Time(std::string& out, const CsvDayRow& r, const CsvDialect&) {
  if (r.day.events.polar()) return false;
  write(out, r.day.events.*time);
  return true;
}

// A twilight's begin, end and length where it happens: none lasting all night, as JSON's null.
template <Twilight DayEvents::*twilight>
const Twilight* Happening(const CsvDayRow& r) {
  const Twilight& t = r.day.events.*twilight;
  return !r.day.events.polar() && t.happens() ? &t : nullptr;
}

template <Twilight DayEvents::*twilight, ClockTime Twilight::*end, TimeWriter write>
bool TwilightTime(std::string& out, const CsvDayRow& r, const CsvDialect&) {
  const Twilight* t = Happening<twilight>(r);
  if (t == nullptr) return false;
  write(out, t->*end);
  return true;
}

template <Twilight DayEvents::*twilight>
bool TwilightLength(std::string& out, const CsvDayRow& r, const CsvDialect& dialect) {
  const Twilight* t = Happening<twilight>(r);
  if (t == nullptr) return false;
  Number(out, t->length, dialect);
  return true;
}

// The declination is known on a polar day too where the day was computed further (the year's).
bool Declination(std::string& out, const CsvDayRow& r, const CsvDialect& dialect) {
  if (!r.day.events.declinationKnown) return false;
  Number(out, r.day.events.declinationAtRise, dialect);
  return true;
}

bool Azimuth(std::string& out, const CsvDayRow& r, const CsvDialect& dialect) {
  if (r.day.events.polar()) return false;
  Number(out, r.day.events.risingAzimuth, dialect);
  return true;
}

bool DayLengthMinutes(std::string& out, const CsvDayRow& r, const CsvDialect& dialect) {
  if (r.day.events.polar()) return false;
  const DayLength& length = r.day.events.dayLength;
  Number(out, length.hours * MinutesPerHour + length.minutes, dialect);
  return true;
}

constexpr std::string_view Times = "ЧЧ:ММ";
constexpr std::string_view Minutes = "минуты";
constexpr std::string_view Degrees = "градусы";
constexpr std::string_view Days =
    "день каждого времени от даты строки, как dayOffset в JSON: -1 — накануне, 0, 1 — назавтра";

constexpr Column PlaceColumns[] = {{"place", "", Place}};

constexpr Column DayColumns[] = {
    {"date", "ГГГГ-ММ-ДД", Date},
    {"kind", "", Kind},
    {"clock_offset", "часы", ClockOffset},
    {"sunrise", Times, Time<&DayEvents::rise, Clock>},
    {"sunset", Times, Time<&DayEvents::set, Clock>},
    {"civil_begin", Times, TwilightTime<&DayEvents::civil, &Twilight::begin, Clock>},
    {"civil_end", Times, TwilightTime<&DayEvents::civil, &Twilight::end, Clock>},
    {"civil_length", Minutes, TwilightLength<&DayEvents::civil>},
    {"nautical_begin", Times, TwilightTime<&DayEvents::nautical, &Twilight::begin, Clock>},
    {"nautical_end", Times, TwilightTime<&DayEvents::nautical, &Twilight::end, Clock>},
    {"nautical_length", Minutes, TwilightLength<&DayEvents::nautical>},
    {"astronomical_begin", Times, TwilightTime<&DayEvents::astronomical, &Twilight::begin, Clock>},
    {"astronomical_end", Times, TwilightTime<&DayEvents::astronomical, &Twilight::end, Clock>},
    {"astronomical_length", Minutes, TwilightLength<&DayEvents::astronomical>},
    {"declination", Degrees, Declination},
    {"azimuth", Degrees, Azimuth},
    {"day_length", Minutes, DayLengthMinutes},
    {"transit", Times, Time<&DayEvents::transit, Clock>},
    {"sunrise_day_offset", Days, Time<&DayEvents::rise, DayOffset>},
    {"sunset_day_offset", Days, Time<&DayEvents::set, DayOffset>},
    {"civil_begin_day_offset", Days, TwilightTime<&DayEvents::civil, &Twilight::begin, DayOffset>},
    {"civil_end_day_offset", Days, TwilightTime<&DayEvents::civil, &Twilight::end, DayOffset>},
    {"nautical_begin_day_offset", Days,
     TwilightTime<&DayEvents::nautical, &Twilight::begin, DayOffset>},
    {"nautical_end_day_offset", Days,
     TwilightTime<&DayEvents::nautical, &Twilight::end, DayOffset>},
    {"astronomical_begin_day_offset", Days,
     TwilightTime<&DayEvents::astronomical, &Twilight::begin, DayOffset>},
    {"astronomical_end_day_offset", Days,
     TwilightTime<&DayEvents::astronomical, &Twilight::end, DayOffset>},
    {"transit_day_offset", Days, Time<&DayEvents::transit, DayOffset>},
};

const precise::PreciseDay& PreciseOf(const CsvDayRow& r) { return *r.day.precise; }

bool PreciseKind(std::string& out, const CsvDayRow& r, const CsvDialect&) {
  out += PreciseKindWord(PreciseOf(r));
  return true;
}

// A precise time as an ISO 8601 date-time on the clock in force at its instant (its day may be
// the one before or after the row's date), none where the precise day has none.
bool PreciseTime(std::string& out, const std::optional<double>& seconds, const CsvDayRow& r) {
  if (!seconds) return false;
  out += r.day.instantClock == nullptr
             ? PreciseIsoTime(*seconds, r.julianNoon, r.day.clockOffset)
             : PreciseIsoTime(*seconds, r.julianNoon, r.day.clockOffset, *r.day.instantClock);
  return true;
}

bool PreciseTransit(std::string& out, const CsvDayRow& r, const CsvDialect&) {
  return PreciseTime(out, PreciseOf(r).transit, r);
}

template <precise::AltitudeCrossings precise::PreciseDay::*crossings>
bool PreciseUp(std::string& out, const CsvDayRow& r, const CsvDialect&) {
  return PreciseTime(out, (PreciseOf(r).*crossings).up, r);
}

template <precise::AltitudeCrossings precise::PreciseDay::*crossings>
bool PreciseDown(std::string& out, const CsvDayRow& r, const CsvDialect&) {
  return PreciseTime(out, (PreciseOf(r).*crossings).down, r);
}

template <std::optional<double> precise::PreciseDay::*angle>
bool PreciseAngle(std::string& out, const CsvDayRow& r, const CsvDialect& dialect) {
  const std::optional<double>& degrees = PreciseOf(r).*angle;
  if (!degrees) return false;
  Number(out, RoundToDecimals(*degrees, AngleDecimals), dialect);
  return true;
}

bool PreciseHeight(std::string& out, const CsvDayRow& r, const CsvDialect& dialect) {
  Number(out, PreciseOf(r).horizon.heightOfEye, dialect);
  return true;
}

// The Sun above the twilight's limit all night (twilight all night) against a twilight that never
// comes: both have no times.
template <precise::AltitudeCrossings precise::PreciseDay::*crossings>
bool PreciseAllNight(std::string& out, const CsvDayRow& r, const CsvDialect&) {
  out += (PreciseOf(r).*crossings).side == precise::DaySide::AlwaysAbove ? "true" : "false";
  return true;
}

// A date outside 1900..2100, where the Earth's series is extrapolated: the text's warning.
bool PreciseExtrapolated(std::string& out, const CsvDayRow& r, const CsvDialect&) {
  out += PreciseOf(r).outsideEphemeris ? "true" : "false";
  return true;
}

using precise::PreciseDay;
constexpr std::string_view IsoSeconds =
    "дата и время ISO 8601 до секунды, с датой того дня, на который событие приходится";
constexpr std::string_view AllNight = "true — эти сумерки всю ночь, false — нет";

constexpr Column PreciseColumns[] = {
    {"precise_kind", "", PreciseKind},
    {"precise_sunrise", IsoSeconds, PreciseUp<&PreciseDay::sun>},
    {"precise_sunset", IsoSeconds, PreciseDown<&PreciseDay::sun>},
    {"precise_transit", IsoSeconds, PreciseTransit},
    {"precise_civil_begin", IsoSeconds, PreciseUp<&PreciseDay::civil>},
    {"precise_civil_end", IsoSeconds, PreciseDown<&PreciseDay::civil>},
    {"precise_nautical_begin", IsoSeconds, PreciseUp<&PreciseDay::nautical>},
    {"precise_nautical_end", IsoSeconds, PreciseDown<&PreciseDay::nautical>},
    {"precise_astronomical_begin", IsoSeconds, PreciseUp<&PreciseDay::astronomical>},
    {"precise_astronomical_end", IsoSeconds, PreciseDown<&PreciseDay::astronomical>},
    {"precise_declination", Degrees, PreciseAngle<&PreciseDay::declinationAtRise>},
    {"precise_azimuth", Degrees, PreciseAngle<&PreciseDay::azimuthAtRise>},
    {"precise_height", "метры", PreciseHeight},
    {"precise_civil_all_night", AllNight, PreciseAllNight<&PreciseDay::civil>},
    {"precise_nautical_all_night", AllNight, PreciseAllNight<&PreciseDay::nautical>},
    {"precise_astronomical_all_night", AllNight, PreciseAllNight<&PreciseDay::astronomical>},
    {"precise_extrapolated", "true — дата вне 1900–2100 годов, точный расчет менее точен",
     PreciseExtrapolated},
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
  std::string header;
  bool first = true;
  if (places) AppendCsvNames<CsvDayRow>(header, PlaceColumns, dialect, first);
  AppendCsvNames<CsvDayRow>(header, DayColumns, dialect, first);
  if (precise) AppendCsvNames<CsvDayRow>(header, PreciseColumns, dialect, first);
  return header += CsvRecordEnd;
}

std::string CsvRow(const CsvDialect& dialect, const CsvDay& day) {
  CsvDayRow row{day};
  std::string text;
  bool first = true;
  if (day.place != nullptr) AppendCsvCells<CsvDayRow>(text, PlaceColumns, row, dialect, first);
  AppendCsvCells<CsvDayRow>(text, DayColumns, row, dialect, first);
  if (day.precise != nullptr) {
    const std::optional<DayNumbers> numbers =
        ComputeDayNumbers(static_cast<std::int16_t>(day.date.day),
                          static_cast<std::int16_t>(day.date.month), day.date.year);
    row.julianNoon = numbers ? numbers->julianNoon : 0;
    AppendCsvCells<CsvDayRow>(text, PreciseColumns, row, dialect, first);
  }
  return text += CsvRecordEnd;
}

std::string YearCsv(const std::vector<YearDay>& days, const CsvDialect& dialect) {
  std::string csv = CsvHeader(dialect, false);
  for (const YearDay& day : days) {
    csv += CsvRow(dialect, {nullptr, day.when.date, day.clockOffset, day.events});
  }
  return csv;
}

std::string DayCsvColumnList() { return CsvColumnList<CsvDayRow>(DayColumns); }

std::string PreciseCsvColumnList() { return CsvColumnList<CsvDayRow>(PreciseColumns); }

}  // namespace ortivo
