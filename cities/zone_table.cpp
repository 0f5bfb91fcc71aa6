#include "cities/zone_table.h"

#include <cmath>
#include <cstddef>

#include "engine/arithmetic.h"
#include "engine/units.h"

namespace ortivo {

namespace {

constexpr int MaxLatitude = 90;
constexpr int MaxLongitude = 180;
constexpr char ColumnSeparator = '\t';
constexpr char CountrySeparator = ',';
constexpr char CommentMark = '#';
constexpr std::size_t SignLength = 1;
constexpr std::size_t PartDigits = 2;  // minutes and seconds

struct AngleFormat {
  std::size_t degreeDigits;
  int maxDegrees;
  char positiveLetter;
  char negativeLetter;
};

constexpr AngleFormat Latitude{2, MaxLatitude, 'N', 'S'};
constexpr AngleFormat Longitude{3, MaxLongitude, 'E', 'W'};

std::optional<int> Digits(std::string_view text) {
  if (text.empty()) return std::nullopt;
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

constexpr std::size_t AngleLength(const AngleFormat& format, bool withSeconds) {
  return SignLength + format.degreeDigits + PartDigits + (withSeconds ? PartDigits : 0);
}

// One signed angle: sign, degrees, minutes and, when withSeconds, seconds.
std::optional<FieldAngle> ParseAngle(std::string_view text, const AngleFormat& format,
                                     bool withSeconds) {
  if (text[0] != '+' && text[0] != '-') return std::nullopt;
  const std::size_t minutesAt = SignLength + format.degreeDigits;
  const std::optional<int> degrees = Digits(text.substr(SignLength, format.degreeDigits));
  const std::optional<int> minutes = Digits(text.substr(minutesAt, PartDigits));
  const std::optional<int> seconds =
      withSeconds ? Digits(text.substr(minutesAt + PartDigits, PartDigits)) : std::optional<int>(0);
  if (!degrees || !minutes || !seconds) return std::nullopt;
  if (*minutes >= MinutesPerDegree || *seconds >= SecondsPerMinute) return std::nullopt;
  const int totalSeconds = (*degrees * MinutesPerDegree + *minutes) * SecondsPerMinute + *seconds;
  // Exact: a whole number of seconds over 60 is a whole number of minutes plus a fraction, and a
  // tie of 30 seconds is exactly one half.
  const int totalMinutes =
      static_cast<int>(RoundHalfEven(static_cast<double>(totalSeconds) / SecondsPerMinute));
  FieldAngle angle{totalMinutes / MinutesPerDegree, totalMinutes % MinutesPerDegree,
                   text[0] == '+' ? format.positiveLetter : format.negativeLetter};
  if (angle.degrees > format.maxDegrees ||
      (angle.degrees == format.maxDegrees && angle.minutes > 0)) {
    return std::nullopt;
  }
  return angle;
}

std::string_view NextColumn(std::string_view& rest) {
  const std::size_t end = rest.find(ColumnSeparator);
  const std::string_view column = rest.substr(0, end);
  rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  return column;
}

std::optional<ZoneLine> ParseZoneLine(std::string_view line) {
  std::string_view rest = line;
  const std::string_view countries = NextColumn(rest);
  const std::string_view coordinates = NextColumn(rest);
  const std::string_view zone = NextColumn(rest);
  std::vector<std::string> served;
  for (std::string_view rest = countries; !rest.empty();) {
    const std::size_t end = rest.find(CountrySeparator);
    served.emplace_back(rest.substr(0, end));
    if (served.back().size() != 2) return std::nullopt;
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  }
  if (served.empty() || zone.empty()) return std::nullopt;
  const std::optional<FieldCoordinates> place = ParseIso6709(coordinates);
  if (!place) return std::nullopt;
  return ZoneLine{served.front(), served, *place, std::string(zone)};
}

}  // namespace

FieldCoordinates RoundedCoordinates(double latitude, double longitude) {
  const auto angle = [](double degrees, const AngleFormat& format) {
    const int minutes = static_cast<int>(RoundHalfEven(std::fabs(degrees) * MinutesPerDegree));
    return FieldAngle{minutes / MinutesPerDegree, minutes % MinutesPerDegree,
                      degrees < 0 ? format.negativeLetter : format.positiveLetter};
  };
  return FieldCoordinates{angle(latitude, Latitude), angle(longitude, Longitude)};
}

double SignedDegrees(const FieldAngle& longitude) {
  const double degrees =
      longitude.degrees + static_cast<double>(longitude.minutes) / MinutesPerDegree;
  return longitude.letter == Longitude.negativeLetter ? -degrees : degrees;
}

std::optional<FieldCoordinates> ParseIso6709(std::string_view text) {
  const bool withSeconds =
      text.size() == AngleLength(Latitude, true) + AngleLength(Longitude, true);
  const std::size_t latitudeLength = AngleLength(Latitude, withSeconds);
  if (text.size() != latitudeLength + AngleLength(Longitude, withSeconds)) return std::nullopt;
  const std::optional<FieldAngle> latitude =
      ParseAngle(text.substr(0, latitudeLength), Latitude, withSeconds);
  const std::optional<FieldAngle> longitude =
      ParseAngle(text.substr(latitudeLength), Longitude, withSeconds);
  if (!latitude || !longitude) return std::nullopt;
  return FieldCoordinates{*latitude, *longitude};
}

ZoneTable ParseZoneTable(std::string_view text) {
  ZoneTable table;
  int number = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line[0] == CommentMark) continue;
    std::optional<ZoneLine> zone = ParseZoneLine(line);
    if (!zone) {
      table.badLine = number;
      return table;
    }
    table.lines.push_back(std::move(*zone));
  }
  return table;
}

}  // namespace ortivo
