#include "input/sun_readings.h"

#include <cmath>
#include <string>

#include "engine/arithmetic.h"
#include "engine/units.h"

namespace ortivo {

namespace {

constexpr int LastHour = HoursPerDay - 1;
constexpr int LastMinute = MinutesPerHour - 1;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

}  // namespace

std::optional<double> PlainDecimal(std::string_view text) {
  std::string number;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) number += text[i++];
  bool digits = false, point = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (IsDigit(c)) {
      digits = true;
      number += c;
    } else if ((c == '.' || c == ',') && !point) {
      point = true;
      number += '.';
    } else {
      return std::nullopt;
    }
  }
  if (!digits) return std::nullopt;
  return Val(number);
}

Reading ReadClockTime(std::string_view text) {
  int parts[3] = {0, 0, 0};
  int count = 0;
  std::size_t i = 0;
  while (count < 3) {
    const std::size_t start = i;
    while (i < text.size() && IsDigit(text[i]) && i - start < 2) {
      parts[count] = parts[count] * 10 + (text[i] - '0');
      ++i;
    }
    if (i == start) return {std::nullopt, true};
    ++count;
    if (i == text.size()) break;
    if (text[i] != ':') return {std::nullopt, true};
    ++i;
  }
  if (count < 2 || i != text.size()) return {std::nullopt, true};
  if (parts[0] > LastHour || parts[1] > LastMinute || parts[2] > LastMinute) return {};
  return {(parts[0] * MinutesPerHour + parts[1]) * SecondsPerMinute + parts[2], false};
}

Reading ReadCompassBearing(std::string_view text) {
  const std::optional<double> degrees = PlainDecimal(Trimmed(text));
  if (!degrees) return {std::nullopt, true};
  if (!(*degrees >= 0 && *degrees <= FullCircle)) return {};
  return {*degrees, false};
}

Reading ReadVariation(std::string_view text) {
  text = Trimmed(text);
  double sign = 1;
  struct Letter {
    std::string_view text;
    double sign;
  };
  for (const Letter letter : {Letter{"E", 1}, Letter{"e", 1}, Letter{"W", -1}, Letter{"w", -1},
                              Letter{"В", 1}, Letter{"в", 1}, Letter{"З", -1}, Letter{"з", -1}}) {
    if (EndsWith(text, letter.text)) {
      sign = letter.sign;
      text = Trimmed(text.substr(0, text.size() - letter.text.size()));
      if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        return {std::nullopt, true};  // a sign and a letter: which one holds?
      }
      break;
    }
  }
  const std::optional<double> degrees = PlainDecimal(text);
  if (!degrees) return {std::nullopt, true};
  if (!(std::fabs(*degrees) <= HalfCircle)) return {};
  return {sign * *degrees, false};
}

}  // namespace ortivo
