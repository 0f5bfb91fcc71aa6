// The rules of an IANA time zone, read from tzdata's compiled TZif file (RFC 8536): the offset
// from UTC and whether summer time is on, at any instant. The table of transitions gives the past
// and the near future; the POSIX TZ rule at the file's end gives every later year.
//
//   const auto moscow = ReadTimeZoneFile("/usr/share/zoneinfo/", "Europe/Moscow");
//   moscow->at(1262304000).seconds == 10800  // 2010-01-01 00:00 UTC: UTC+3
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ortivo {

struct ZoneOffset {
  std::int32_t seconds = 0;  // east of Greenwich positive
  bool summer = false;       // tzdata's isdst
  bool operator==(const ZoneOffset&) const = default;
};

// A rule of the POSIX TZ form "MSK-3" or "EST5EDT,M3.2.0,M11.1.0".
struct PosixZoneRule {
  ZoneOffset standard;
  std::optional<ZoneOffset> summer;  // none: no summer time
  // Each switch: a day of the year by one of the three forms, and the local time of the switch.
  struct Switch {
    enum class Form { JulianNoLeap, ZeroBased, MonthWeekDay } form = Form::MonthWeekDay;
    int day = 0;  // Jn: 1..365; n: 0..365; Mm.w.d: the weekday d (0 = Sunday)
    int month = 0, week = 0;
    std::int32_t seconds = 2 * 3600;  // local time of the switch, may be negative or past 24 h
  };
  Switch start, end;  // summer time starts, and ends
};

// Parses the rule; none when it is not one.
std::optional<PosixZoneRule> ParsePosixZoneRule(std::string_view text);

class TimeZoneRules {
 public:
  // The rules of a TZif file's bytes: version 1 (32-bit times, no rule), or version 2 and later
  // (64-bit times and the rule). None when they are not such a file, or when an offset lies beyond
  // any real zone's (±26 hours).
  static std::optional<TimeZoneRules> FromTzif(std::string_view bytes);

  ZoneOffset at(std::int64_t utcSeconds) const;

 private:
  std::vector<std::int64_t> transitions_;  // UTC seconds, rising
  std::vector<std::uint8_t> typeOf_;       // the type in force from each transition on
  std::vector<ZoneOffset> types_;
  std::optional<PosixZoneRule> rule_;  // after the last transition
};

// The instant of a reading of the zone's clock (seconds from 1970 as if the clock were UTC): none
// where the clock skips the reading (spring's change); where it shows the reading twice (autumn's),
// the first, on summer time, and `repeated` says so.
struct ReadingInstant {
  std::optional<std::int64_t> utc;
  bool repeated = false;
  ZoneOffset offset;  // in force at the instant taken
};
ReadingInstant InstantOfReading(const TimeZoneRules& zone, std::int64_t local);

// Whether the zone's clock skips the whole date, days from 1970 (Pacific/Apia's 30.12.2011): none
// of its readings, at its start, noon or end, has an instant.
bool SkipsDate(const TimeZoneRules& zone, std::int64_t days);

// The zone read from its file, or why there is none.
struct ZoneReading {
  enum class Failure {
    None,
    Unknown,   // no such zone: no plain relative name, or no file of that name
    NoFolder,  // the folder of tzdata's files is missing
    Damaged,   // the file is there but is no zone (cut short, corrupt, an offset beyond ±26 h)
    LinkLoop,  // the zone's name leads through symbolic links round in a circle
  } failure = Failure::None;
  std::optional<TimeZoneRules> rules;
  std::string path;  // the file read
};

// The zone named (Europe/Moscow) from the folder of tzdata's files (with its closing separator).
// Only an ordinary file is read: a named pipe or a device in its place is no zone, and never
// waited for.
ZoneReading ReadTimeZone(const std::string& folder, std::string_view name);

// The same, the rules alone.
std::optional<TimeZoneRules> ReadTimeZoneFile(const std::string& folder, std::string_view name);

}  // namespace ortivo
