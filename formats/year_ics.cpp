// iCalendar (RFC 5545) of the year's days: times in UTC, lines ended by CR LF and folded at 75
// octets, UIDs that follow from the date, the place and every input that changes an event. Each
// rising, setting and twilight limit lasts one minute, the precision of its time (RFC 5545 wants
// an end after the start), and marks nobody busy; a run of polar nights or days is one all-day
// event over its days.
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

#include "engine/arithmetic.h"
#include "engine/calendar.h"
#include "engine/julian.h"
#include "engine/units.h"
#include "formats/year_tables.h"
#include "ortivo/club_settings.h"
#include "present/day_words.h"

namespace ortivo {

namespace {

constexpr char LineEnd[] = "\r\n";
constexpr std::size_t FoldAt = 75;  // octets of a content line, its line end not counted
constexpr char Point = '.';
constexpr std::int64_t EventSeconds = SecondsPerMinute;  // an event's length: its time's precision

class Calendar {
 public:
  // A content line, folded: the next octets on a line that starts with a space, never inside a
  // UTF-8 character.
  void line(const std::string& text) {
    std::size_t start = 0;
    std::size_t room = FoldAt;
    while (text.size() - start > room) {
      std::size_t end = start + room;
      while (end > start && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
      text_ += text.substr(start, end - start) + LineEnd + " ";
      start = end;
      room = FoldAt - 1;
    }
    text_ += text.substr(start) + LineEnd;
  }
  std::string take() { return std::move(text_); }

 private:
  std::string text_;
};

// Days from 1970-01-01 of the row's date.
std::int64_t DaysOf(const YearDayDate& when) {
  return static_cast<std::int64_t>(when.julianNoon - UnixEpochJulianNoon);
}

// 20091215 of a day count from 1970.
std::string Basic(std::int64_t days) {
  const CalendarDate date = CivilFromDays(days);
  char text[16];
  std::snprintf(text, sizeof text, "%04d%02d%02d", static_cast<int>(date.year),
                static_cast<int>(date.month), static_cast<int>(date.day));
  return text;
}

// 20091215T055300Z of seconds from 1970.
std::string Stamp(std::int64_t seconds) {
  const std::int64_t days =
      seconds >= 0 ? seconds / SecondsPerDay : -((-seconds + SecondsPerDay - 1) / SecondsPerDay);
  const std::int64_t ofDay = seconds - days * SecondsPerDay;
  char text[16];
  std::snprintf(text, sizeof text, "T%02d%02d%02dZ", static_cast<int>(ofDay / SecondsPerHour),
                static_cast<int>(ofDay / SecondsPerMinute % MinutesPerHour),
                static_cast<int>(ofDay % SecondsPerMinute));
  return Basic(days) + text;
}

// A clock time of the row's date, on the day it falls on, less the clock offset: UTC seconds.
std::int64_t UtcSeconds(std::int64_t days, const ClockTime& time, double clockOffset) {
  // The time is on the clock of its instant, clockChange minutes ahead of the day's.
  const double minutes =
      (time.dayOffset() * HoursPerDay + time.hour - clockOffset) * MinutesPerHour + time.minute -
      time.clockChange;
  // Whole minutes, the fraction cut toward zero.
  return days * SecondsPerDay + static_cast<std::int64_t>(minutes) * SecondsPerMinute;
}

// TEXT values escape the backslash, semicolon and comma.
std::string Escaped(const std::string& text) {
  std::string escaped;
  for (const char c : text) {
    if (c == '\\' || c == ';' || c == ',') escaped += '\\';
    escaped += c;
  }
  return escaped;
}

class Events {
 public:
  Events(Calendar& calendar, const IcsPlace& place, std::int64_t stamp)
      : calendar_(calendar),
        placeKey_(NumberText(place.place.latitude, Point) + "_" +
                  NumberText(place.place.longitude, Point) + "_" + place.inputKey),
        location_(Escaped((place.name != nullptr ? *place.name + ", " : std::string()) +
                          PlaceTitle(place.place))),
        // A place of a list is named in every title, so that a calendar of several places tells
        // Cape Town's rising from Murmansk's polar night.
        titleEnd_(place.name != nullptr ? " — " + *place.name : std::string()),
        stamp_(Stamp(stamp)) {}

  void instant(std::int64_t days, std::string_view key, std::string_view name, std::int64_t start,
               const std::string& description = "") {
    begin(days, key, name);
    if (!description.empty()) calendar_.line("DESCRIPTION:" + Escaped(description));
    calendar_.line("DTSTART:" + Stamp(start));
    calendar_.line("DTEND:" + Stamp(start + EventSeconds));
    calendar_.line("TRANSP:TRANSPARENT");
    end();
  }
  // From the first day to the last, both included.
  void allDays(std::int64_t first, std::int64_t last, std::string_view key, std::string_view name) {
    begin(first, key, name);
    calendar_.line("DTSTART;VALUE=DATE:" + Basic(first));
    calendar_.line("DTEND;VALUE=DATE:" + Basic(last + 1));
    calendar_.line("TRANSP:TRANSPARENT");
    end();
  }

 private:
  void begin(std::int64_t days, std::string_view key, std::string_view name) {
    calendar_.line("BEGIN:VEVENT");
    calendar_.line("UID:" + Basic(days) + "-" + std::string(key) + "-" + placeKey_ + "@" +
                   std::string(ClubHost));
    calendar_.line("DTSTAMP:" + stamp_);
    calendar_.line("SUMMARY:" + Escaped(std::string(name) + titleEnd_));
    calendar_.line("LOCATION:" + location_);
  }
  void end() { calendar_.line("END:VEVENT"); }

  Calendar& calendar_;
  std::string placeKey_;
  std::string location_;
  std::string titleEnd_;
  std::string stamp_;
};

struct TwilightEvents {
  std::string_view key;
  std::string_view beginName, endName;
  const Twilight& twilight;
};

// A precise time of the row's date, seconds from its clock's midnight rounded to the second, less
// the clock offset: UTC seconds.
std::int64_t PreciseUtcSeconds(std::int64_t days, double seconds, double clockOffset) {
  const double utc = RoundHalfEven(seconds) - clockOffset * static_cast<double>(SecondsPerHour);
  return days * SecondsPerDay + static_cast<std::int64_t>(std::llround(utc));
}

// "По программе 8:53" (or that the program has none), for the precise event's description.
std::string ProgramBeside(const ClockTime* program) {
  if (program == nullptr) return "Точный расчет (ERFA); по программе нет";
  char text[64];
  std::snprintf(text, sizeof text, "Точный расчет (ERFA); по программе %d:%02d",
                static_cast<int>(program->hour), static_cast<int>(program->minute));
  return text;
}

struct PreciseEvent {
  std::string_view key, name;
  std::optional<double> seconds;
  const ClockTime* program;  // none where the program has no such event
};

// The precise days' events: the same kinds and names, to the second, under keys of their own; a
// run of precise polar days or nights as one all-day event.
void AddPrecisePlace(Events& events, const IcsPlace& place, bool twilight) {
  const std::vector<YearDay>& days = *place.days;
  const std::vector<precise::PreciseDay>& precise = *place.precise;
  for (std::size_t i = 0; i < days.size(); ++i) {
    const precise::PreciseDay& p = precise[i];
    const std::int64_t date = DaysOf(days[i].when);
    // A run of polar days or nights is one all-day event from its first day; its twilights (the
    // polar night's noon twilight) are still each day's own events.
    const bool polar = p.sun.side != precise::DaySide::Crosses;
    const bool runStarts = i == 0 || precise[i - 1].sun.side != p.sun.side;
    if (polar && runStarts) {
      std::size_t last = i;
      while (last + 1 < days.size() && precise[last + 1].sun.side == p.sun.side) ++last;
      const bool night = p.sun.side == precise::DaySide::AlwaysBelow;
      events.allDays(date, DaysOf(days[last].when),
                     night ? "precise-polar-night" : "precise-polar-day",
                     night ? PolarNightText : PolarDayText);
    }
    const DayEvents& e = days[i].events;
    const bool timed = !e.polar();
    auto when = [&](const ClockTime& t, bool happens) { return timed && happens ? &t : nullptr; };
    std::vector<PreciseEvent> list;
    if (!polar) {
      list = {
          {"precise-rise", "Восход солнца", p.sun.up, when(e.rise, true)},
          {"precise-set", "Заход солнца", p.sun.down, when(e.set, true)},
      };
    }
    if (twilight) {
      list.insert(list.end(),
                  {{"precise-civil-begin", "Начало гражданских сумерек", p.civil.up,
                    when(e.civil.begin, e.civil.happens())},
                   {"precise-civil-end", "Конец гражданских сумерек", p.civil.down,
                    when(e.civil.end, e.civil.happens())},
                   {"precise-nautical-begin", "Начало навигационных сумерек", p.nautical.up,
                    when(e.nautical.begin, e.nautical.happens())},
                   {"precise-nautical-end", "Конец навигационных сумерек", p.nautical.down,
                    when(e.nautical.end, e.nautical.happens())},
                   {"precise-astronomical-begin", "Начало астрономических сумерек",
                    p.astronomical.up, when(e.astronomical.begin, e.astronomical.happens())},
                   {"precise-astronomical-end", "Конец астрономических сумерек",
                    p.astronomical.down, when(e.astronomical.end, e.astronomical.happens())}});
    }
    for (const PreciseEvent& event : list) {
      if (!event.seconds) continue;
      events.instant(date, event.key, event.name,
                     PreciseUtcSeconds(date, *event.seconds, days[i].clockOffset),
                     ProgramBeside(event.program));
    }
  }
}

void AddPlace(Calendar& calendar, const IcsPlace& place, bool twilight, std::int64_t stamp) {
  Events events(calendar, place, stamp);
  if (place.precise != nullptr) return AddPrecisePlace(events, place, twilight);
  const std::vector<YearDay>& days = *place.days;
  for (std::size_t i = 0; i < days.size(); ++i) {
    const YearDay& day = days[i];
    const DayEvents& e = day.events;
    const std::int64_t date = DaysOf(day.when);
    if (e.polar()) {
      // The run of days of the same polar kind: one event.
      std::size_t last = i;
      while (last + 1 < days.size() && days[last + 1].events.kind == e.kind) ++last;
      const bool night = e.kind == DayKind::PolarNight;
      events.allDays(date, DaysOf(days[last].when), night ? "polar-night" : "polar-day",
                     night ? PolarNightText : PolarDayText);
      i = last;
      continue;
    }
    const double offset = day.clockOffset;
    events.instant(date, "rise", "Восход солнца", UtcSeconds(date, e.rise, offset));
    events.instant(date, "set", "Заход солнца", UtcSeconds(date, e.set, offset));
    if (!twilight) continue;
    const TwilightEvents twilights[] = {
        {"civil", "Начало гражданских сумерек", "Конец гражданских сумерек", e.civil},
        {"nautical", "Начало навигационных сумерек", "Конец навигационных сумерек", e.nautical},
        {"astronomical", "Начало астрономических сумерек", "Конец астрономических сумерек",
         e.astronomical},
    };
    for (const TwilightEvents& t : twilights) {
      if (!t.twilight.happens()) continue;
      events.instant(date, std::string(t.key) + "-begin", t.beginName,
                     UtcSeconds(date, t.twilight.begin, offset));
      events.instant(date, std::string(t.key) + "-end", t.endName,
                     UtcSeconds(date, t.twilight.end, offset));
    }
  }
}

}  // namespace

std::string IcsInputKey(const ObserverInput& input, const std::string& timeZone,
                        const std::optional<precise::ObserverHorizon>& horizon) {
  std::string key = !timeZone.empty() ? timeZone
                                      : "z" + NumberText(input.zone, Point) + "_s" +
                                            NumberText(input.summerTime, Point);
  key += "_c" + NumberText(input.twilightAltitude, Point);
  if (horizon) key += "_h" + NumberText(horizon->heightOfEye, Point);
  return key;
}

std::string YearIcsHead(const IcsPlace* only) {
  Calendar calendar;
  calendar.line("BEGIN:VCALENDAR");
  calendar.line("VERSION:2.0");
  calendar.line("PRODID:-//" + std::string(ClubHost) + "//ortivo " ORTIVO_VERSION "//RU");
  calendar.line("CALSCALE:GREGORIAN");
  const std::string where = only != nullptr && only->name == nullptr ? PlaceTitle(only->place)
                            : only != nullptr                        ? *only->name
                                              : "места из списка";
  calendar.line("X-WR-CALNAME:" + Escaped("Восход и заход Солнца, " + where));
  return calendar.take();
}

std::string YearIcsEvents(const IcsPlace& place, bool twilight, std::int64_t stamp) {
  Calendar calendar;
  AddPlace(calendar, place, twilight, stamp);
  return calendar.take();
}

std::string YearIcsFoot() {
  Calendar calendar;
  calendar.line("END:VCALENDAR");
  return calendar.take();
}

std::string YearIcs(const std::vector<IcsPlace>& places, bool twilight, std::int64_t stamp) {
  std::string ics = YearIcsHead(places.size() == 1 ? &places.front() : nullptr);
  for (const IcsPlace& place : places) ics += YearIcsEvents(place, twilight, stamp);
  return ics + YearIcsFoot();
}

}  // namespace ortivo
