#include "input/height_of_eye.h"

#include <cctype>
#include <cstdlib>
#include <string>

#include "precise/horizon.h"

namespace ortivo {

namespace {

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// The decimal number of the whole text, with '.' for its point, or no text: checked character by
// character before strtod reads it, since strtod takes more (spaces, '+', hexadecimal, "inf").
std::optional<std::string> DecimalNumber(std::string_view text) {
  std::string number;
  std::size_t i = 0;
  if (i < text.size() && text[i] == '-') number += text[i++];
  std::size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) number += text[i++], ++digits;
  if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
    number += '.';
    ++i;
    while (i < text.size() && IsDigit(text[i])) number += text[i++], ++digits;
  }
  if (digits == 0) return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    number += text[i++];
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) number += text[i++];
    std::size_t exponent = 0;
    while (i < text.size() && IsDigit(text[i])) number += text[i++], ++exponent;
    if (exponent == 0) return std::nullopt;
  }
  if (i != text.size()) return std::nullopt;
  return number;
}

}  // namespace

std::optional<double> ReadHeightOfEye(std::string_view text) {
  const std::optional<std::string> number = DecimalNumber(text);
  if (!number) return std::nullopt;
  // The text holds only digits, '-', '.', 'e' and a sign: the same number in every C locale
  // whose point is '.', which the program never changes.
  const double height = std::strtod(number->c_str(), nullptr);
  if (!(height >= 0) || height > precise::HighestEye) return std::nullopt;
  return height == 0 ? 0 : height;  // -0 is 0 m
}

}  // namespace ortivo
