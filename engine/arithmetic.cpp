#include "engine/arithmetic.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace ortivo {

namespace {

constexpr int MaxSignificantDigits = 15;
constexpr char FallbackSeparator = '.';
constexpr unsigned char LastAscii = 0x7F;
constexpr double WholeDigitsLimit = 1e15;  // whole numbers below it have at most 15 digits

// The "%.15g" digits of a value. A standard library without the floating-point std::to_chars
// (the WebAssembly build's) calls printf itself; that build never leaves the C locale, so its
// decimal point stays a period.
std::string GeneralDigits(double value, char* buffer, std::size_t size) {
#if defined(__cpp_lib_to_chars)
  const std::to_chars_result written =
      std::to_chars(buffer, buffer + size, value, std::chars_format::general, MaxSignificantDigits);
  return std::string(buffer, written.ptr);
#else
  std::snprintf(buffer, size, "%.*g", MaxSignificantDigits, value);
  return std::string(buffer);
#endif
}

// 10^decimals, exact up to 10^22 as std::pow gives it, without its cost for the usual few.
double PowerOfTen(int decimals) {
  constexpr double Powers[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
  if (decimals >= 0 && decimals < static_cast<int>(std::size(Powers))) return Powers[decimals];
  return std::pow(10.0, decimals);
}

}  // namespace

double RoundHalfEven(double value) { return std::nearbyint(value); }

double RoundToDecimals(double value, int decimals) {
  const double scale = PowerOfTen(decimals);
  return std::nearbyint(value * scale) / scale;
}

std::string RoundedNumberText(double value, int decimals, char decimalSeparator) {
  constexpr int MostDecimals = 4;  // beyond, %.15g may take the exponent form
  const double scaled = std::nearbyint(value * PowerOfTen(decimals));
  if (!(decimals >= 0 && decimals <= MostDecimals && std::fabs(scaled) < WholeDigitsLimit)) {
    return NumberText(RoundToDecimals(value, decimals), decimalSeparator);
  }
  const long long units = static_cast<long long>(scaled);
  if (units == 0) return "0";
  // The digits with a zero before the separator at least, then the fraction without its trailing
  // zeros.
  char digits[24];
  char* end = std::to_chars(digits, digits + sizeof digits, units < 0 ? -units : units).ptr;
  const int count = static_cast<int>(end - digits);
  if (count <= decimals) {
    const int zeros = decimals + 1 - count;
    std::memmove(digits + zeros, digits, static_cast<std::size_t>(count));
    std::memset(digits, '0', static_cast<std::size_t>(zeros));
    end += zeros;
  }
  char* const point = end - decimals;
  while (end > point && end[-1] == '0') --end;
  char text[32];
  char* out = text;
  if (units < 0) *out++ = '-';
  out = std::copy(digits, point, out);
  if (end > point) {
    *out++ = decimalSeparator;
    out = std::copy(point, end, out);
  }
  return std::string(text, out);
}

double Trunc(double value) { return std::trunc(value); }

double Floor(double value) { return std::floor(value); }

std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
  return value / divisor - (value % divisor != 0 && (value < 0) != (divisor < 0));
}

std::string TwoDigits(int value) {
  // "%02d" by hand where it writes two digits: printf was most of the cost of a watch's row.
  if (value >= 0 && value <= 99) {
    return {static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
  }
  char text[16];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

std::optional<std::int16_t> ToInt16(double value) {
  const double rounded = RoundHalfEven(value);
  if (!(rounded >= std::numeric_limits<std::int16_t>::min() &&
        rounded <= std::numeric_limits<std::int16_t>::max())) {
    return std::nullopt;
  }
  return static_cast<std::int16_t>(rounded);
}

double Val(std::string_view text) {
  // Collect the longest prefix that reads as a number, then convert it in the C locale.
  std::string number;
  std::size_t i = 0;
  auto digitAt = [&text](std::size_t k) {
    return k < text.size() && std::isdigit(static_cast<unsigned char>(text[k]));
  };
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) number += text[i++];
  bool digits = false;
  while (digitAt(i)) {
    number += text[i++];
    digits = true;
  }
  if (i < text.size() && text[i] == '.') {
    std::size_t k = i + 1;
    std::string fraction = ".";
    while (digitAt(k)) fraction += text[k++];
    if (fraction.size() > 1 || digits) {
      number += fraction;
      digits = digits || fraction.size() > 1;
      i = k;
    }
  }
  if (!digits) return 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t k = i + 1;
    std::string exponent = "e";
    if (k < text.size() && (text[k] == '-' || text[k] == '+')) exponent += text[k++];
    if (digitAt(k)) {
      while (digitAt(k)) exponent += text[k++];
      number += exponent;
    }
  }
  // A number beyond the double range reads as an infinity of its sign, so that no range test or
  // 16-bit conversion can take it for 0.
  return std::strtod(number.c_str(), nullptr);
}

std::string NumberText(double value, char decimalSeparator) {
  if (std::isnan(value)) return "0";
  if (value == 0) return "0";  // also minus zero
  char buffer[512];
  // The digits of printf's "%.15g", which std::to_chars gives exactly and faster; faster still for
  // the whole numbers (hours, minutes, dates) that make most of the forty numbers of a report day.
  const bool whole = std::fabs(value) < WholeDigitsLimit && std::trunc(value) == value;
  if (whole) {
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(value));
    return std::string(buffer, written.ptr);
  }
  std::string text = GeneralDigits(value, buffer, sizeof buffer);
  if (text.find('e') != std::string::npos) {
    // Write very large or very small values in plain positional form with 15 significant digits.
    const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    const int decimals = std::max(0, 14 - exponent);
    std::snprintf(buffer, sizeof buffer, "%.*f", std::min(decimals, 40), value);
    text = buffer;
    if (text.find('.') != std::string::npos) {
      while (text.back() == '0') text.pop_back();
      if (text.back() == '.') text.pop_back();
    }
  }
  const std::size_t point = text.find('.');
  if (point != std::string::npos) text[point] = decimalSeparator;
  return text;
}

char DecimalSeparatorOfText(std::string_view separator) {
  if (separator.size() != 1 || static_cast<unsigned char>(separator.front()) > LastAscii) {
    return FallbackSeparator;
  }
  return separator.front();
}

}  // namespace ortivo
