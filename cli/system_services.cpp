#include "cli/system_services.h"

#include <charconv>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>
#include <string_view>

#include "engine/arithmetic.h"
#include "files/system_port.h"

namespace ortivo {

namespace {

constexpr char FallbackSeparator = '.';
constexpr double FirstYear = 1900;  // struct tm counts years from it
constexpr double FirstMonth = 1;    // and months from 0
constexpr char ZoneInfoVariable[] = "TZDIR";

bool EndsWithSeparator(const std::string& path) {
  return !path.empty() && (path.back() == '/' || path.back() == '\\');
}

}  // namespace

char RegionalDecimalSeparator() {
  const std::string point = RegionalDecimalText();
  return point.empty() ? FallbackSeparator : DecimalSeparatorOfText(point);
}

CalendarDate LocalToday() {
  const std::tm local = LocalTimeOf(std::time(nullptr));
  return {static_cast<double>(local.tm_mday), local.tm_mon + FirstMonth, local.tm_year + FirstYear};
}

std::string ZoneInfoFolder() {
  const char* named = std::getenv(ZoneInfoVariable);
  if (named != nullptr && *named != '\0') {
    const std::string folder = named;
    return EndsWithSeparator(folder) ? folder : folder + "/";
  }
  return SystemZoneInfoFolder();
}

std::int64_t RunTime() {
  if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH")) {
    const std::string_view text(epoch);
    std::int64_t seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (error == std::errc() && end == text.data() + text.size()) return seconds;
  }
  return ClockNow();
}

std::int64_t ClockNow() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace ortivo
