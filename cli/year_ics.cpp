// iCalendar (RFC 5545) of the year's days: times in UTC, lines ended by CR LF and folded at 75
// octets, UIDs and stamps that follow from the date and the place alone, so that the same run
// gives the same bytes.
#include <cmath>
#include <cstdio>

#include "cli/year_tables.h"
#include "engine/arithmetic.h"
#include "engine/julian.h"
#include "engine/units.h"
#include "ortivo/club_settings.h"
#include "present/day_words.h"

namespace ortivo {

namespace {

constexpr char LineEnd[] = "\r\n";
constexpr std::size_t FoldAt = 75;  // octets of a content line, its line end not counted
constexpr char Point = '.';
constexpr long long MinutesPerDay = HoursPerDay * MinutesPerHour;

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

// A day of the run by its Julian date of noon: the dates of its events follow from it.
using RowDay = double;

// 20091215: the date of the row, days later.
std::string Basic(RowDay day, long long daysLater = 0) {
  const CalendarDate date = JulianDateToCalendar(day + static_cast<double>(daysLater));
  char text[32];
  std::snprintf(text, sizeof text, "%04d%02d%02d", static_cast<int>(date.year),
                static_cast<int>(date.month), static_cast<int>(date.day));
  return text;
}

// A clock time of the row's date, on the day it falls on, less the clock offset: UTC, in whole
// minutes (the fraction cut toward zero).
std::string UtcStamp(RowDay day, const ClockTime& time, double clockOffset) {
  const double minutes =
      (time.dayOffset() * HoursPerDay + time.hour - clockOffset) * MinutesPerHour + time.minute;
  const auto fromMidnight = static_cast<long long>(minutes);
  const auto daysLater = static_cast<long long>(
      std::floor(static_cast<double>(fromMidnight) / static_cast<double>(MinutesPerDay)));
  const long long ofDay = fromMidnight - daysLater * MinutesPerDay;
  char clock[16];
  std::snprintf(clock, sizeof clock, "T%02lld%02lld00Z", ofDay / MinutesPerHour,
                ofDay % MinutesPerHour);
  return Basic(day, daysLater) + clock;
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
  Events(Calendar& calendar, const YearPlace& place)
      : calendar_(calendar),
        placeKey_(NumberText(place.latitude, Point) + "_" + NumberText(place.longitude, Point)),
        location_(Escaped(PlaceTitle(place))) {}

  void instant(RowDay date, std::string_view key, std::string_view name, const std::string& start) {
    begin(date, key, name);
    calendar_.line("DTSTART:" + start);
    end();
  }
  void allDay(RowDay date, std::string_view key, std::string_view name) {
    begin(date, key, name);
    calendar_.line("DTSTART;VALUE=DATE:" + Basic(date));
    calendar_.line("DTEND;VALUE=DATE:" + Basic(date, 1));
    calendar_.line("TRANSP:TRANSPARENT");
    end();
  }

 private:
  void begin(RowDay date, std::string_view key, std::string_view name) {
    calendar_.line("BEGIN:VEVENT");
    calendar_.line("UID:" + Basic(date) + "-" + std::string(key) + "-" + placeKey_ + "@" +
                   std::string(ClubHost));
    calendar_.line("DTSTAMP:" + Basic(date) + "T000000Z");
    calendar_.line("SUMMARY:" + Escaped(std::string(name)));
    calendar_.line("LOCATION:" + location_);
  }
  void end() { calendar_.line("END:VEVENT"); }

  Calendar& calendar_;
  std::string placeKey_;
  std::string location_;
};

struct TwilightEvents {
  std::string_view key;
  std::string_view beginName, endName;
  const Twilight& twilight;
};

}  // namespace

std::string YearIcs(const std::vector<YearDay>& days, const YearPlace& place, bool twilight) {
  Calendar calendar;
  calendar.line("BEGIN:VCALENDAR");
  calendar.line("VERSION:2.0");
  calendar.line("PRODID:-//" + std::string(ClubHost) + "//ortivo " ORTIVO_VERSION "//RU");
  calendar.line("CALSCALE:GREGORIAN");
  calendar.line("X-WR-CALNAME:" + Escaped("Восход и заход Солнца, " + PlaceTitle(place)));
  Events events(calendar, place);
  for (const YearDay& day : days) {
    const DayEvents& e = day.events;
    const RowDay date = day.when.julianNoon;
    if (e.kind == DayKind::PolarNight) {
      events.allDay(date, "polar-night", PolarNightText);
      continue;
    }
    if (e.kind == DayKind::PolarDay) {
      events.allDay(date, "polar-day", PolarDayText);
      continue;
    }
    const double offset = day.clockOffset;
    events.instant(date, "rise", "Восход солнца", UtcStamp(date, e.rise, offset));
    events.instant(date, "set", "Заход солнца", UtcStamp(date, e.set, offset));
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
                     UtcStamp(date, t.twilight.begin, offset));
      events.instant(date, std::string(t.key) + "-end", t.endName,
                     UtcStamp(date, t.twilight.end, offset));
    }
  }
  calendar.line("END:VCALENDAR");
  return calendar.take();
}

}  // namespace ortivo
