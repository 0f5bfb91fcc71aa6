#include "cli/places/angle_text.h"

#include <charconv>
#include <vector>

#include "engine/arithmetic.h"
#include "engine/units.h"

namespace ortivo {

namespace {

constexpr std::string_view UnicodeMinus = "\u2212";
constexpr std::string_view Blanks = " \t\r";
constexpr char DecimalComma = ',';
constexpr char DecimalPoint = '.';
constexpr double PartsPerWhole = 60;  // minutes of a degree, seconds of a minute

// The Russian names of the points (север, юг, восток, запад) as a Russian keyboard types them.
struct RussianLetter {
  std::string_view upper, lower;
  char letter;
};
constexpr RussianLetter RussianLetters[] = {
    {"\u0421", "\u0441", 'N'},  // С
    {"\u042e", "\u044e", 'S'},  // Ю
    {"\u0412", "\u0432", 'E'},  // В
    {"\u0417", "\u0437", 'W'},  // З
};
// The marks that end a number of degrees, minutes or seconds; any of them separates the numbers.
constexpr std::string_view Marks[] = {"\u00b0", "\u2032", "\u2033", "'", "\"", ":", " ", "\t"};
constexpr std::size_t MaxNumbers = 3;  // degrees, minutes, seconds
// The widest degrees field holds three digits: a larger angle is no field text, and its minutes
// would lose their whole number in the double's last digits.
constexpr double MaxFieldDegrees = 999;

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The numbers between the marks, in order.
std::vector<std::string> Numbers(std::string_view text) {
  std::vector<std::string> numbers;
  std::string number;
  while (!text.empty()) {
    bool mark = false;
    for (const std::string_view m : Marks) {
      if (text.substr(0, m.size()) == m) {
        if (!number.empty()) numbers.push_back(number);
        number.clear();
        text.remove_prefix(m.size());
        mark = true;
        break;
      }
    }
    if (mark) continue;
    number += text.front();
    text.remove_prefix(1);
  }
  if (!number.empty()) numbers.push_back(number);
  return numbers;
}

bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (const char c : text) {
    if (!IsDigit(c)) return false;
  }
  return true;
}

// Digits with at most one decimal point and a digit on at least one side of it.
bool IsDecimal(std::string_view text) {
  const std::size_t point = text.find('.');
  if (point == std::string_view::npos) return AllDigits(text);
  const std::string_view whole = text.substr(0, point);
  const std::string_view fraction = text.substr(point + 1);
  return (whole.empty() || AllDigits(whole)) && (fraction.empty() || AllDigits(fraction)) &&
         !(whole.empty() && fraction.empty());
}

// The text with a Russian letter at its end in the Latin letter of its point.
std::string WithLatinLetter(std::string text) {
  for (const RussianLetter& russian : RussianLetters) {
    for (const std::string_view form : {russian.upper, russian.lower}) {
      if (text.size() >= form.size() &&
          text.compare(text.size() - form.size(), form.size(), form) == 0) {
        text.replace(text.size() - form.size(), form.size(), 1, russian.letter);
        return text;
      }
    }
  }
  return text;
}

}  // namespace

std::string_view WithoutBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(Blanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

double PlainNumber(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() ? value : 0;
}

std::string WithAsciiMinus(std::string_view text) {
  std::string ascii;
  while (!text.empty()) {
    if (text.substr(0, UnicodeMinus.size()) == UnicodeMinus) {
      ascii += '-';
      text.remove_prefix(UnicodeMinus.size());
    } else {
      ascii += text.front();
      text.remove_prefix(1);
    }
  }
  return ascii;
}

std::optional<AngleTexts> ReadAngleText(std::string_view given, char positive, char negative) {
  std::string text = WithLatinLetter(std::string(WithoutBlanks(WithAsciiMinus(given))));
  for (char& c : text) {
    if (c == DecimalComma) c = DecimalPoint;
  }
  // The letter at the end, possibly after a space.
  std::string letter;
  while (!text.empty() && IsAsciiLetter(text.back())) {
    letter.insert(letter.begin(), Upper(text.back()));
    text.pop_back();
  }
  std::optional<char> sign;
  std::size_t start = text.find_first_not_of(" \t");
  if (start != std::string::npos && (text[start] == '-' || text[start] == '+')) {
    sign = text[start];
    text.erase(0, start + 1);
  }
  if (sign && !letter.empty()) return std::nullopt;
  const std::vector<std::string> numbers = Numbers(text);
  if (numbers.empty() || numbers.size() > MaxNumbers) return std::nullopt;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    const bool last = i + 1 == numbers.size();
    if (!(last ? IsDecimal(numbers[i]) : AllDigits(numbers[i]))) return std::nullopt;
  }
  // Decimal degrees alone may stand without a letter, their sign giving it; degrees and minutes
  // without a letter leave the letter's field empty, which the window's validation refuses.
  if (letter.empty() && numbers.size() == 1) {
    letter = sign == '-' ? std::string(1, negative) : std::string(1, positive);
  } else if (sign) {
    return std::nullopt;
  }

  // Whole degrees and whole minutes go into the fields as typed, as the window takes them.
  if (numbers.size() <= 2 && AllDigits(numbers.back())) {
    return AngleTexts{numbers[0], numbers.size() == 2 ? numbers[1] : "", letter, false};
  }
  double minutes = PlainNumber(numbers[0]) * MinutesPerDegree;
  if (numbers.size() > 1) minutes += PlainNumber(numbers[1]);
  if (numbers.size() > 2) minutes += PlainNumber(numbers[2]) / SecondsPerMinute;
  const double whole = RoundHalfEven(minutes);
  if (!(whole < (MaxFieldDegrees + 1) * MinutesPerDegree)) return std::nullopt;
  const double degrees = Trunc(whole / MinutesPerDegree);
  bool partOf60OrMore = false;
  for (std::size_t i = 1; i < numbers.size(); ++i) {
    if (PlainNumber(numbers[i]) >= PartsPerWhole) partOf60OrMore = true;
  }
  return AngleTexts{NumberText(degrees, '.'), NumberText(whole - degrees * MinutesPerDegree, '.'),
                    letter, partOf60OrMore};
}

}  // namespace ortivo
