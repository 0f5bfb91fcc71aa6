#include "cities/cyrillic_spelling.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace ortivo {

namespace {

// The Latin letters and the Cyrillic letters drawn alike.
constexpr std::array<std::pair<char, std::string_view>, 18> Twins = {{
    {'a', "а"},
    {'c', "с"},
    {'e', "е"},
    {'o', "о"},
    {'p', "р"},
    {'x', "х"},
    {'y', "у"},
    {'A', "А"},
    {'B', "В"},
    {'C', "С"},
    {'E', "Е"},
    {'H', "Н"},
    {'K', "К"},
    {'M', "М"},
    {'O', "О"},
    {'P', "Р"},
    {'T', "Т"},
    {'X', "Х"},
}};

struct Letter {
  std::string_view bytes;
  char32_t code;
};

// The code points of a UTF-8 text with their bytes; a byte of no valid sequence stands alone.
std::vector<Letter> Letters(std::string_view text) {
  std::vector<Letter> letters;
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0x80 ? 1 : lead >> 5 == 0x6 ? 2 : lead >> 4 == 0xE ? 3 : 4;
    const std::size_t taken = std::min(length, text.size() - at);
    char32_t code = taken == 1 ? lead : lead & (0x7F >> taken);
    for (std::size_t i = 1; i < taken; ++i) code = code << 6 | (text[at + i] & 0x3F);
    letters.push_back({text.substr(at, taken), code});
    at += taken;
  }
  return letters;
}

bool IsCyrillic(char32_t code) { return code >= 0x400 && code <= 0x4FF; }
bool IsLatin(char32_t code) {
  return (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z') ||
         (code >= 0xC0 && code <= 0x24F && code != 0xD7 && code != 0xF7);
}
bool IsLetter(char32_t code) { return IsCyrillic(code) || IsLatin(code); }
bool IsRussianLetter(char32_t code) {
  return (code >= U'А' && code <= U'я') || code == U'Ё' || code == U'ё';
}

// The words of a text: runs of letters, each as a range of the letters.
template <typename Visit>
void ForEachWord(const std::vector<Letter>& letters, Visit visit) {
  for (std::size_t start = 0; start < letters.size();) {
    if (!IsLetter(letters[start].code)) {
      ++start;
      continue;
    }
    std::size_t end = start;
    while (end < letters.size() && IsLetter(letters[end].code)) ++end;
    visit(start, end);
    start = end;
  }
}

bool Has(const std::vector<Letter>& letters, std::size_t start, std::size_t end,
         bool (*kind)(char32_t)) {
  for (std::size_t i = start; i < end; ++i) {
    if (kind(letters[i].code)) return true;
  }
  return false;
}

}  // namespace

std::string WithCyrillicTwins(std::string_view name) {
  const std::vector<Letter> letters = Letters(name);
  std::vector<std::string_view> written(letters.size());
  for (std::size_t i = 0; i < letters.size(); ++i) written[i] = letters[i].bytes;
  ForEachWord(letters, [&](std::size_t start, std::size_t end) {
    if (!Has(letters, start, end, IsCyrillic)) return;
    for (std::size_t i = start; i < end; ++i) {
      for (const auto& [latin, cyrillic] : Twins) {
        if (letters[i].code == static_cast<char32_t>(latin)) written[i] = cyrillic;
      }
    }
  });
  std::string text;
  for (const std::string_view part : written) text += part;
  return text;
}

bool MixesScripts(std::string_view name) {
  const std::vector<Letter> letters = Letters(name);
  bool mixed = false;
  ForEachWord(letters, [&](std::size_t start, std::size_t end) {
    mixed = mixed || (Has(letters, start, end, IsCyrillic) && Has(letters, start, end, IsLatin));
  });
  return mixed;
}

bool HasCyrillicLetter(std::string_view text) {
  const std::vector<Letter> letters = Letters(text);
  return std::any_of(letters.begin(), letters.end(),
                     [](const Letter& letter) { return IsCyrillic(letter.code); });
}

bool HasOtherCyrillicLetter(std::string_view text) {
  const std::vector<Letter> letters = Letters(text);
  return std::any_of(letters.begin(), letters.end(), [](const Letter& letter) {
    return IsCyrillic(letter.code) && !IsRussianLetter(letter.code);
  });
}

bool IsRussianSpelling(std::string_view name) {
  const auto allowedMark = [](char32_t code) {
    return code == ' ' || code == '-' || code == '.' || (code >= '0' && code <= '9');
  };
  bool letter = false;
  for (const Letter& each : Letters(name)) {
    if (IsRussianLetter(each.code)) {
      letter = true;
    } else if (!allowedMark(each.code)) {
      return false;
    }
  }
  return letter;
}

}  // namespace ortivo
