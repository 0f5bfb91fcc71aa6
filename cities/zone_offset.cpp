#include "cities/zone_offset.h"

#include <algorithm>
#include <cstddef>

#include "engine/arithmetic.h"
#include "engine/units.h"

namespace ortivo {

namespace {

constexpr std::string_view TzifMagic = "TZif";
constexpr char FirstFooterVersion = '2';
constexpr int MaxOffsetHours = 24;                    // POSIX allows offsets of up to 24 hours
constexpr int DaylightShiftMinutes = MinutesPerHour;  // when a TZ string names none
// The Earth turns 1 degree in 4 minutes.
constexpr double TimeMinutesPerDegree = static_cast<double>(MinutesPerHour) / DegreesPerHour;

// Reads a zone name at the front of tz: "<+0530>" or letters ("EST").
bool SkipName(std::string_view& tz) {
  if (!tz.empty() && tz[0] == '<') {
    const std::size_t end = tz.find('>');
    if (end == std::string_view::npos) return false;
    tz.remove_prefix(end + 1);
    return true;
  }
  std::size_t letters = 0;
  while (letters < tz.size() && ((tz[letters] >= 'A' && tz[letters] <= 'Z') ||
                                 (tz[letters] >= 'a' && tz[letters] <= 'z'))) {
    ++letters;
  }
  tz.remove_prefix(letters);
  return letters > 0;
}

// One or two digits: hours, minutes or seconds.
std::optional<int> ReadNumber(std::string_view& tz) {
  constexpr std::size_t MaxDigits = 2;
  std::size_t digits = 0;
  int value = 0;
  while (digits < MaxDigits && digits < tz.size() && tz[digits] >= '0' && tz[digits] <= '9') {
    value = value * 10 + (tz[digits] - '0');
    ++digits;
  }
  if (digits == 0) return std::nullopt;
  tz.remove_prefix(digits);
  return value;
}

// A POSIX offset, [+-]hh[:mm[:ss]], counted west of Greenwich; returned east of it, in minutes.
// Whole minutes only: tzdata gives no offset with seconds since the days of local mean time.
std::optional<int> ReadOffset(std::string_view& tz) {
  int sign = -1;  // POSIX counts west positive
  if (!tz.empty() && (tz[0] == '+' || tz[0] == '-')) {
    if (tz[0] == '-') sign = 1;
    tz.remove_prefix(1);
  }
  const std::optional<int> hours = ReadNumber(tz);
  if (!hours || *hours > MaxOffsetHours) return std::nullopt;
  int minutes = 0;
  int seconds = 0;
  for (int* part : {&minutes, &seconds}) {
    if (tz.empty() || tz[0] != ':') break;
    tz.remove_prefix(1);
    const std::optional<int> value = ReadNumber(tz);
    if (!value || *value >= SecondsPerMinute) return std::nullopt;
    *part = *value;
  }
  if (seconds != 0) return std::nullopt;
  return sign * (*hours * MinutesPerHour + minutes);
}

}  // namespace

std::optional<std::string_view> TzifFooter(std::string_view file) {
  constexpr std::size_t VersionAt = TzifMagic.size();
  if (file.size() <= VersionAt || file.substr(0, VersionAt) != TzifMagic) return std::nullopt;
  if (file[VersionAt] < FirstFooterVersion || file.back() != '\n') return std::nullopt;
  file.remove_suffix(1);
  const std::size_t start = file.rfind('\n');
  if (start == std::string_view::npos) return std::nullopt;
  const std::string_view footer = file.substr(start + 1);
  if (footer.empty()) return std::nullopt;
  return footer;
}

std::optional<int> StandardOffsetMinutes(std::string_view tz) {
  if (!SkipName(tz)) return std::nullopt;
  const std::optional<int> standard = ReadOffset(tz);
  if (!standard) return std::nullopt;
  if (tz.empty()) return standard;
  if (!SkipName(tz)) return std::nullopt;
  std::optional<int> daylight = *standard + DaylightShiftMinutes;
  if (!tz.empty() && tz[0] != ',') daylight = ReadOffset(tz);
  if (!daylight || (!tz.empty() && tz[0] != ',')) return std::nullopt;
  return std::min(*standard, *daylight);
}

ZoneFieldEntry ZoneFieldEntryFor(int offsetMinutes, double longitudeDegrees) {
  const double longitudeTime = longitudeDegrees * TimeMinutesPerDegree;
  const int daysAhead =
      static_cast<int>(RoundHalfEven((offsetMinutes - longitudeTime) / MinutesPerDay));
  const int shifted = offsetMinutes - daysAhead * MinutesPerDay;
  // Floor division, so that the minutes left over are never negative.
  const int zone = static_cast<int>(FloorDiv(shifted, MinutesPerHour));
  return ZoneFieldEntry{zone, shifted - zone * MinutesPerHour, daysAhead};
}

}  // namespace ortivo
