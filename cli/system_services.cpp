#include "cli/system_services.h"

#include <charconv>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>
#include <string_view>

#ifdef _WIN32
#include <windows.h>
#else
#include <langinfo.h>
#include <locale.h>
#endif

#include "engine/arithmetic.h"

namespace ortivo {

namespace {

constexpr char FallbackSeparator = '.';
constexpr double FirstYear = 1900;  // struct tm counts years from it
constexpr double FirstMonth = 1;    // and months from 0
constexpr char ZoneInfoVariable[] = "TZDIR";

bool EndsWithSeparator(const std::string& path) {
  return !path.empty() && (path.back() == '/' || path.back() == '\\');
}

#ifdef _WIN32
// The folder the program's file lies in, with its closing separator; empty when it is unknown. The
// UTF-8 code page of the process (its manifest) gives the name as the other paths are.
std::string ProgramFolder() {
  std::string path(MAX_PATH, '\0');
  for (;;) {
    const DWORD length = GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return "";
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  return path.substr(0, path.find_last_of("\\/") + 1);
}
#endif

}  // namespace

char RegionalDecimalSeparator() {
#ifdef _WIN32
  // The user's regional settings, as the window's locale gives them there.
  wchar_t point[LOCALE_NAME_MAX_LENGTH];
  if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, point, LOCALE_NAME_MAX_LENGTH) <=
      0) {
    return FallbackSeparator;
  }
  char text[4 * LOCALE_NAME_MAX_LENGTH];
  const int bytes = WideCharToMultiByte(CP_UTF8, 0, point, -1, text, sizeof text, nullptr, nullptr);
  return bytes > 0 ? DecimalSeparatorOfText(text) : FallbackSeparator;
#else
  // A locale object of its own: the process's locale is never changed.
  const locale_t regional = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
  if (regional == static_cast<locale_t>(nullptr)) return FallbackSeparator;
  // Read as this thread's locale for a moment: a static program's nl_langinfo_l answers LC_NUMERIC
  // from the C locale whatever locale it is given.
  const locale_t previous = uselocale(regional);
  const char* point = nl_langinfo(RADIXCHAR);
  const char separator = point != nullptr ? DecimalSeparatorOfText(point) : FallbackSeparator;
  uselocale(previous);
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

std::string ZoneInfoFolder() {
  const char* named = std::getenv(ZoneInfoVariable);
  if (named != nullptr && *named != '\0') {
    const std::string folder = named;
    return EndsWithSeparator(folder) ? folder : folder + "/";
  }
#ifdef _WIN32
  return ProgramFolder() + "zoneinfo\\";
#else
  return "/usr/share/zoneinfo/";
#endif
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
