#include "files/windows_1251.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace ortivo {

namespace {

constexpr char32_t AsciiEnd = 0x80;  // the bytes below it are the ASCII characters themselves

// The characters of the bytes 0x80 to 0xFF. The code page leaves 0x98 undefined; it holds U+0098
// there, as the ICU converter does, so that every byte is some character.
constexpr std::array<char16_t, 128> UpperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 0x88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 0x98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // 0xA0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // 0xA8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // 0xB0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // 0xB8
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,  // 0xC0: А to Я, а to я
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423,
    0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A, 0x043B,
    0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

using CharacterByte = std::pair<char16_t, unsigned char>;

// The upper half by character, for a binary search.
constexpr std::array<CharacterByte, 128> ByCharacter = [] {
  std::array<CharacterByte, 128> table{};
  for (std::size_t i = 0; i < UpperHalf.size(); ++i) {
    table[i] = {UpperHalf[i], static_cast<unsigned char>(AsciiEnd + i)};
  }
  std::sort(table.begin(), table.end());
  return table;
}();

// The byte of a character beyond ASCII, or -1 when the code page lacks it.
int UpperByteOf(char32_t character) {
  const auto found =
      std::lower_bound(ByCharacter.begin(), ByCharacter.end(), character,
                       [](const CharacterByte& entry, char32_t c) { return entry.first < c; });
  return found != ByCharacter.end() && found->first == character ? found->second : -1;
}

// One character of a UTF-8 text from position at (advanced past it); false for a malformed,
// overlong or surrogate sequence, or one beyond U+10FFFF.
bool NextCharacter(std::string_view text, std::size_t& at, char32_t& character) {
  const auto lead = static_cast<unsigned char>(text[at]);
  int length = 0;
  char32_t value = 0;
  char32_t least = 0;
  if (lead < 0x80) {
    character = lead;
    ++at;
    return true;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2, value = lead & 0x1F, least = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, value = lead & 0x0F, least = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, value = lead & 0x07, least = 0x10000;
  } else {
    return false;
  }
  if (text.size() - at < static_cast<std::size_t>(length)) return false;
  for (int i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[at + i]);
    if ((next & 0xC0) != 0x80) return false;
    value = (value << 6) | (next & 0x3F);
  }
  if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return false;
  character = value;
  at += length;
  return true;
}

}  // namespace

bool AppendWindows1251(std::string_view utf8, std::string& out) {
  const std::size_t start = out.size();
  for (std::size_t at = 0; at < utf8.size();) {
    // A run of ASCII goes over in one piece.
    const std::size_t end =
        std::find_if(utf8.begin() + at, utf8.end(),
                     [](char c) { return static_cast<unsigned char>(c) >= AsciiEnd; }) -
        utf8.begin();
    out.append(utf8.substr(at, end - at));
    at = end;
    if (at == utf8.size()) break;
    char32_t character = 0;
    const int byte = NextCharacter(utf8, at, character) ? UpperByteOf(character) : -1;
    if (byte < 0) {
      out.resize(start);
      return false;
    }
    out.push_back(static_cast<char>(byte));
  }
  return true;
}

}  // namespace ortivo
