// The days of a year run as a table (CSV), a calendar (iCalendar) and a picture (SVG). Each is a
// text of the computed days; nothing here computes an event.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "formats/csv_table.h"
#include "precise/precise_day.h"
#include "report/page_writer.h"
#include "report/year_days.h"

namespace ortivo {

// "55° 45′ N, 37° 37′ E".
std::string PlaceTitle(const YearPlace& place);

// The dialect of a decimal separator: '.' the first, ',' the second.
CsvDialect CsvDialectOf(char decimalSeparator);
// The dialect of every table of the command line: --separator's, without it the first whatever
// the locale, so that the same command writes the same bytes everywhere.
CsvDialect CsvDialectOfOption(const std::optional<char>& separator);

// One row: the place's name (none without --places), the date, the clock offset and the events.
struct CsvDay {
  const std::string* place = nullptr;
  CalendarDate date;
  double clockOffset = 0;
  const DayEvents& events;
  const precise::PreciseDay* precise = nullptr;  // with --precise
  // Under a zone's rules, the clock of each instant of the day: each precise time is on it.
  const InstantClockAt* instantClock = nullptr;
};

// UTF-8 with a header row, one row a day: (the place,) ISO date, the kind of day as a word, the
// clock offset, times HH:MM, lengths in minutes, declination and azimuth, then the day each time
// falls on (-1, 0, 1 from the date); a cell is empty where the event does not happen. With precise,
// the precise_* columns follow: the precise day's kind, times as ISO 8601 date-times to the second
// (each on the day it falls on), declination and azimuth at rising, the height of eye, and for each
// twilight whether it lasts all night. Records end with CR LF (RFC 4180).
std::string CsvHeader(const CsvDialect& dialect, bool places, bool precise = false);
std::string CsvRow(const CsvDialect& dialect, const CsvDay& day);

// The header and a row for each day.
std::string YearCsv(const std::vector<YearDay>& days, const CsvDialect& dialect = {});

// The manual's lists of the columns after the place: the day's, and the precise ones.
std::string DayCsvColumnList();
std::string PreciseCsvColumnList();

// A place's days for the calendar: its name of --places (none without) and where it lies.
struct IcsPlace {
  const std::string* name = nullptr;
  YearPlace place;
  const std::vector<YearDay>* days = nullptr;
  // With --precise, the precise day of each day: the events are its, to the second, and each
  // names the program's time beside it.
  const std::vector<precise::PreciseDay>* precise = nullptr;
  // The other inputs that change an event (zone, summer time, civil altitude, height of eye), in
  // every UID, so that calendars of two different requests never merge.
  std::string inputKey;
};

// "Europe/Moscow_c-6" or "z3_s1_c-6", with the precise days' height of eye "_h12": what besides the
// place makes its events what they are. timeZone: tzdata's name, or empty for the zone's number.
std::string IcsInputKey(const ObserverInput& input, const std::string& timeZone,
                        const std::optional<precise::ObserverHorizon>& horizon);

// iCalendar: one event per rising and setting (and with twilight each twilight's begin and end) in
// UTC, a run of polar days or nights as one all-day event; stamp (seconds from 1970 UTC) is the
// DTSTAMP of every event.
std::string YearIcs(const std::vector<IcsPlace>& places, bool twilight, std::int64_t stamp);
// The same calendar in three parts, for places that come one at a time: the head, named after the
// only place (none: there are several), each place's events, the foot.
std::string YearIcsHead(const IcsPlace* only);
std::string YearIcsEvents(const IcsPlace& place, bool twilight, std::int64_t stamp);
std::string YearIcsFoot();

// The year at a glance: a column of bands per day, clock time up; with the precise days (one for
// each day), their rising and setting as two lines over the bands.
std::string YearSvg(const std::vector<YearDay>& days, const YearPlace& place,
                    const std::vector<precise::PreciseDay>* precise = nullptr);

}  // namespace ortivo
