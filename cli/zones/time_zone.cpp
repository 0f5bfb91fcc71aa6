#include "cli/zones/time_zone.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/arithmetic.h"
#include "engine/calendar.h"
#include "engine/julian.h"
#include "engine/units.h"
#include "files/ordinary_file.h"
#include "files/system_port.h"
#include "report/day_clock.h"

namespace ortivo {

namespace {

constexpr int DaysPerWeek = 7;
constexpr std::size_t HeaderSize = 44;  // "TZif", version, 15 reserved, six 32-bit counts
constexpr std::size_t MaxTzifSize = 1 << 20;
constexpr int MaxRuleHours = 167;  // RFC 8536: a switch time within -167..167 hours
// Beyond any real zone's offset from UTC (RFC 8536 asks for -25:59:59..+25:59:59).
constexpr std::int32_t MaxOffsetSeconds = 26 * SecondsPerHour;
constexpr char Version1 = '\0';

bool RealOffset(std::int32_t seconds) {
  return seconds >= -MaxOffsetSeconds && seconds <= MaxOffsetSeconds;
}

// The reader of a TZif's big-endian fields.
class Bytes {
 public:
  explicit Bytes(std::string_view bytes) : bytes_(bytes) {}
  bool has(std::size_t count) const { return bytes_.size() - at_ >= count; }
  std::uint64_t number(std::size_t size) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < size; ++i)
      value = value << 8 | static_cast<unsigned char>(bytes_[at_ + i]);
    at_ += size;
    return value;
  }
  std::string_view take(std::size_t count) {
    const std::string_view taken = bytes_.substr(at_, count);
    at_ += count;
    return taken;
  }
  void skip(std::size_t count) { at_ += count; }
  std::string_view rest() const { return bytes_.substr(at_); }

 private:
  std::string_view bytes_;
  std::size_t at_ = 0;
};

struct Counts {
  std::uint32_t utc, standard, leap, time, type, chars;
};

std::optional<Counts> Header(Bytes& in, char& version) {
  if (!in.has(HeaderSize) || in.take(4) != "TZif") return std::nullopt;
  version = in.take(1).front();
  in.skip(15);
  Counts c{};
  c.utc = static_cast<std::uint32_t>(in.number(4));
  c.standard = static_cast<std::uint32_t>(in.number(4));
  c.leap = static_cast<std::uint32_t>(in.number(4));
  c.time = static_cast<std::uint32_t>(in.number(4));
  c.type = static_cast<std::uint32_t>(in.number(4));
  c.chars = static_cast<std::uint32_t>(in.number(4));
  return c;
}

std::size_t DataSize(const Counts& c, std::size_t timeSize) {
  return std::size_t{c.time} * timeSize + c.time + std::size_t{c.type} * 6 + c.chars +
         std::size_t{c.leap} * (timeSize + 4) + c.standard + c.utc;
}

// The POSIX rule's parser, on a text that it consumes.
class RuleText {
 public:
  explicit RuleText(std::string_view text) : text_(text) {}
  bool done() const { return text_.empty(); }
  bool next(char c) {
    if (text_.empty() || text_.front() != c) return false;
    text_.remove_prefix(1);
    return true;
  }
  bool peekDigitOrSign() const {
    return !text_.empty() && (std::isdigit(static_cast<unsigned char>(text_.front())) ||
                              text_.front() == '+' || text_.front() == '-');
  }
  // A zone abbreviation: three or more letters, or <...> quoted.
  bool name() {
    if (next('<')) {
      const std::size_t close = text_.find('>');
      if (close == std::string_view::npos || close < 3) return false;
      text_.remove_prefix(close + 1);
      return true;
    }
    std::size_t letters = 0;
    while (letters < text_.size() && std::isalpha(static_cast<unsigned char>(text_[letters]))) {
      ++letters;
    }
    if (letters < 3) return false;
    text_.remove_prefix(letters);
    return true;
  }
  std::optional<int> number() {
    int value = 0;
    std::size_t digits = 0;
    while (digits < text_.size() && std::isdigit(static_cast<unsigned char>(text_[digits]))) {
      value = value * 10 + (text_[digits] - '0');
      if (++digits > 3) return std::nullopt;
    }
    if (digits == 0) return std::nullopt;
    text_.remove_prefix(digits);
    return value;
  }
  // [+-]hh[:mm[:ss]] in seconds.
  std::optional<std::int32_t> time() {
    int sign = 1;
    if (next('-')) {
      sign = -1;
    } else {
      next('+');
    }
    const auto hours = number();
    if (!hours || *hours > MaxRuleHours) return std::nullopt;
    std::int32_t seconds = *hours * SecondsPerHour;
    if (next(':')) {
      const auto minutes = number();
      if (!minutes || *minutes > 59) return std::nullopt;
      seconds += *minutes * SecondsPerMinute;
      if (next(':')) {
        const auto secs = number();
        if (!secs || *secs > 59) return std::nullopt;
        seconds += *secs;
      }
    }
    return sign * seconds;
  }
  std::optional<PosixZoneRule::Switch> change() {
    using Form = PosixZoneRule::Switch::Form;
    PosixZoneRule::Switch s;
    if (next('M')) {
      s.form = Form::MonthWeekDay;
      const auto month = number();
      if (!month || !next('.')) return std::nullopt;
      const auto week = number();
      if (!week || !next('.')) return std::nullopt;
      const auto day = number();
      if (!day || *month < 1 || *month > 12 || *week < 1 || *week > 5 || *day > 6) {
        return std::nullopt;
      }
      s.month = *month;
      s.week = *week;
      s.day = *day;
    } else {
      s.form = next('J') ? Form::JulianNoLeap : Form::ZeroBased;
      const auto day = number();
      if (!day) return std::nullopt;
      const int low = s.form == Form::JulianNoLeap ? 1 : 0;
      if (*day < low || *day > 365) return std::nullopt;
      s.day = *day;
    }
    if (next('/')) {
      const auto at = time();
      if (!at) return std::nullopt;
      s.seconds = *at;
    }
    return s;
  }

 private:
  std::string_view text_;
};

// The Julian date of noon of a day counted from 1970-01-01.
double JulianNoonOfDays(std::int64_t days) {
  return static_cast<double>(days) + UnixEpochJulianNoon;
}

bool IsLeap(std::int64_t year) {
  return DaysFromCivil(year, 3, 1) - DaysFromCivil(year, 2, 28) == 2;
}

// Days from 1970-01-01 to the day of the switch in the year.
std::int64_t SwitchDay(const PosixZoneRule::Switch& s, std::int64_t year) {
  using Form = PosixZoneRule::Switch::Form;
  const std::int64_t newYear = DaysFromCivil(year, 1, 1);
  switch (s.form) {
    case Form::JulianNoLeap:
      // Day 60 is always 1 March: 29 February is not counted.
      return newYear + s.day - 1 + (IsLeap(year) && s.day >= 60 ? 1 : 0);
    case Form::ZeroBased:
      return newYear + s.day;
    case Form::MonthWeekDay: {
      const std::int64_t first = DaysFromCivil(year, s.month, 1);
      const int firstWeekday = WeekdayOfJulianDate(JulianNoonOfDays(first));
      std::int64_t day = first + (s.day - firstWeekday + DaysPerWeek) % DaysPerWeek;
      day += static_cast<std::int64_t>(s.week - 1) * DaysPerWeek;
      const int nextMonth = s.month == 12 ? 1 : s.month + 1;
      const std::int64_t monthEnd = DaysFromCivil(s.month == 12 ? year + 1 : year, nextMonth, 1);
      while (day >= monthEnd) day -= DaysPerWeek;  // week 5: the last such weekday
      return day;
    }
  }
  return newYear;
}

// The year of a day count from 1970.
std::int64_t YearOfDays(std::int64_t days) {
  return static_cast<std::int64_t>(CivilFromDays(days).year);
}

ZoneOffset RuleAt(const PosixZoneRule& rule, std::int64_t utc) {
  if (!rule.summer) return rule.standard;
  const std::int64_t year = YearOfDays(FloorDiv(utc + rule.standard.seconds, SecondsPerDay));
  // The start is given in standard time, the end in summer time.
  const std::int64_t start =
      SwitchDay(rule.start, year) * SecondsPerDay + rule.start.seconds - rule.standard.seconds;
  const std::int64_t end =
      SwitchDay(rule.end, year) * SecondsPerDay + rule.end.seconds - rule.summer->seconds;
  const bool summer = start < end ? (utc >= start && utc < end) : !(utc >= end && utc < start);
  return summer ? *rule.summer : rule.standard;
}

}  // namespace

ReadingInstant InstantOfReading(const TimeZoneRules& zone, std::int64_t local) {
  const ReadingInstants instants = InstantsOfReading(
      [&zone](std::int64_t utc) {
        const ZoneOffset offset = zone.at(utc);
        return UtcOffset{offset.seconds, offset.summer};
      },
      local);
  ReadingInstant reading;
  reading.utc = instants.first;
  reading.repeated = instants.second.has_value();
  if (instants.first) reading.offset = zone.at(*instants.first);
  return reading;
}

bool SkipsDate(const TimeZoneRules& zone, std::int64_t days) {
  for (const int seconds : {0, SecondsPerDay / 2, SecondsPerDay - 1}) {
    if (InstantOfReading(zone, days * SecondsPerDay + seconds).utc) return false;
  }
  return true;
}

std::optional<PosixZoneRule> ParsePosixZoneRule(std::string_view text) {
  RuleText in(text);
  PosixZoneRule rule;
  if (!in.name()) return std::nullopt;
  const auto standard = in.time();
  if (!standard || !RealOffset(*standard)) return std::nullopt;
  rule.standard = {-*standard, false};  // POSIX counts west of Greenwich positive
  if (in.done()) return rule;
  if (!in.name()) return std::nullopt;
  rule.summer = ZoneOffset{rule.standard.seconds + SecondsPerHour, true};
  if (in.peekDigitOrSign()) {
    const auto summer = in.time();
    if (!summer || !RealOffset(*summer)) return std::nullopt;
    rule.summer->seconds = -*summer;
  }
  if (!in.next(',')) return std::nullopt;
  const auto start = in.change();
  if (!start || !in.next(',')) return std::nullopt;
  const auto end = in.change();
  if (!end || !in.done()) return std::nullopt;
  rule.start = *start;
  rule.end = *end;
  return rule;
}

std::optional<TimeZoneRules> TimeZoneRules::FromTzif(std::string_view bytes) {
  Bytes in(bytes);
  char version = 0;
  const auto first = Header(in, version);
  if (!first || !in.has(DataSize(*first, 4))) return std::nullopt;
  // Version 1 holds its one block of 32-bit times; later versions repeat it with 64-bit times and
  // a rule after it, which is what they are read by.
  const bool oneBlock = version == Version1;
  std::optional<Counts> counts = first;
  std::size_t timeSize = 4;
  if (!oneBlock) {
    in.skip(DataSize(*first, 4));
    counts = Header(in, version);
    timeSize = 8;
  }
  if (!counts || counts->type == 0 || !in.has(DataSize(*counts, timeSize))) return std::nullopt;
  const Counts& c = *counts;
  TimeZoneRules rules;
  for (std::uint32_t i = 0; i < c.time; ++i) {
    const std::uint64_t time = in.number(timeSize);
    rules.transitions_.push_back(
        timeSize == 4 ? std::int64_t{static_cast<std::int32_t>(static_cast<std::uint32_t>(time))}
                      : static_cast<std::int64_t>(time));
  }
  for (std::uint32_t i = 0; i < c.time; ++i) {
    const auto type = static_cast<std::uint8_t>(in.number(1));
    if (type >= c.type) return std::nullopt;
    rules.typeOf_.push_back(type);
  }
  for (std::uint32_t i = 0; i < c.type; ++i) {
    const auto seconds = static_cast<std::int32_t>(static_cast<std::uint32_t>(in.number(4)));
    const bool summer = in.number(1) != 0;
    in.skip(1);
    if (!RealOffset(seconds)) return std::nullopt;
    rules.types_.push_back({seconds, summer});
  }
  in.skip(DataSize(c, timeSize) - std::size_t{c.time} * (timeSize + 1) - std::size_t{c.type} * 6);
  if (!std::is_sorted(rules.transitions_.begin(), rules.transitions_.end())) return std::nullopt;
  if (oneBlock) return rules;
  // The footer: the rule between two line feeds; empty when the zone has none.
  const std::string_view footer = in.rest();
  if (footer.size() >= 2 && footer.front() == '\n') {
    const std::size_t close = footer.find('\n', 1);
    if (close != std::string_view::npos && close > 1) {
      rules.rule_ = ParsePosixZoneRule(footer.substr(1, close - 1));
      if (!rules.rule_) return std::nullopt;
    }
  }
  return rules;
}

ZoneOffset TimeZoneRules::at(std::int64_t utc) const {
  if (transitions_.empty() || utc < transitions_.front()) {
    if (transitions_.empty() && rule_) return RuleAt(*rule_, utc);
    return types_.front();
  }
  if (utc >= transitions_.back() && rule_) return RuleAt(*rule_, utc);
  const auto after = std::upper_bound(transitions_.begin(), transitions_.end(), utc);
  return types_[typeOf_[static_cast<std::size_t>(after - transitions_.begin() - 1)]];
}

ZoneReading ReadTimeZone(const std::string& folder, std::string_view name) {
  using Failure = ZoneReading::Failure;
  ZoneReading reading;
  // A plain name below the folder: no way out of it, no hidden or absolute path.
  const bool plain = !name.empty() && name.front() != '/' &&
                     name.find("..") == std::string_view::npos &&
                     std::all_of(name.begin(), name.end(), [](char c) {
                       return std::isalnum(static_cast<unsigned char>(c)) || c == '/' || c == '_' ||
                              c == '-' || c == '+';
                     });
  if (!plain) {
    reading.failure = Failure::Unknown;
    return reading;
  }
  reading.path = folder + std::string(name);
  std::string bytes;
  switch (ReadOrdinaryFile(reading.path, MaxTzifSize, bytes)) {
    case FileReading::Read:
      reading.rules = TimeZoneRules::FromTzif(bytes);
      if (!reading.rules) reading.failure = Failure::Damaged;
      break;
    case FileReading::Missing:
    case FileReading::NotOrdinary:
      reading.failure = IsFolder(folder) ? Failure::Unknown : Failure::NoFolder;
      break;
    case FileReading::LinkLoop:
      reading.failure = Failure::LinkLoop;
      break;
    case FileReading::TooLarge:
    case FileReading::Failed:
      reading.failure = Failure::Damaged;
      break;
  }
  return reading;
}

std::optional<TimeZoneRules> ReadTimeZoneFile(const std::string& folder, std::string_view name) {
  return ReadTimeZone(folder, name).rules;
}

}  // namespace ortivo
