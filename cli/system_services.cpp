#include "cli/system_services.h"

#include <charconv>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string_view>

#ifndef _WIN32
#include <langinfo.h>
#include <locale.h>
#endif

namespace ortivo {

namespace {

constexpr char FallbackSeparator = '.';
constexpr double FirstYear = 1900;  // struct tm counts years from it
constexpr double FirstMonth = 1;    // and months from 0

}  // namespace

char RegionalDecimalSeparator() {
#ifdef _WIN32
  return FallbackSeparator;
#else
  // A locale object of its own: the process's locale is never changed.
  const locale_t regional = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
  if (regional == static_cast<locale_t>(nullptr)) return FallbackSeparator;
  const char* point = nl_langinfo_l(RADIXCHAR, regional);
  const char separator =
      point != nullptr && std::strlen(point) == 1 && static_cast<unsigned char>(point[0]) < 0x80
          ? point[0]
          : FallbackSeparator;
  freelocale(regional);
  return separator;
#endif
}

CalendarDate LocalToday() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &now);
#else
  localtime_r(&now, &local);
#endif
  return {static_cast<double>(local.tm_mday), local.tm_mon + FirstMonth, local.tm_year + FirstYear};
}

std::int64_t RunTime() {
  if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH")) {
    const std::string_view text(epoch);
    std::int64_t seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (error == std::errc() && end == text.data() + text.size()) return seconds;
  }
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace ortivo
