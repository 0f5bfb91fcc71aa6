#include "web/api/windows_1251.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace ortivo {

namespace {

constexpr char32_t NoCharacter = 0;  // the one byte, 0x98, that the code page leaves unassigned

// The characters of the bytes 0x80 to 0xBF; 0xC0 to 0xFF are А to я in order.
constexpr std::array<char32_t, 64> UpperHalf = {
    0x0402,      0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x20AC,      0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 0x88
    0x0452,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    NoCharacter, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 0x98
    0x00A0,      0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // 0xA0
    0x0401,      0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // 0xA8
    0x00B0,      0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // 0xB0
    0x0451,      0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // 0xB8
};
constexpr unsigned FirstTableByte = 0x80;
constexpr unsigned FirstLetterByte = 0xC0;
constexpr char32_t FirstLetter = 0x0410;  // А
constexpr char32_t LastLetter = 0x044F;   // я
constexpr char32_t LastAscii = 0x7F;

// The next code point of a UTF-8 text, or none for a malformed sequence.
bool NextCodePoint(std::string_view text, std::size_t& at, char32_t& code) {
  const auto byte = [&text](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned lead = byte(at);
  int length = lead < 0x80           ? 1
               : (lead >> 5) == 0x6  ? 2
               : (lead >> 4) == 0xE  ? 3
               : (lead >> 3) == 0x1E ? 4
                                     : 0;
  if (length == 0 || at + length > text.size()) return false;
  code = length == 1 ? lead : lead & (0x7F >> length);
  for (int k = 1; k < length; ++k) {
    const unsigned next = byte(at + k);
    if ((next >> 6) != 0x2) return false;
    code = (code << 6) | (next & 0x3F);
  }
  constexpr std::array<char32_t, 5> Smallest = {0, 0, 0x80, 0x800, 0x10000};
  if (code < Smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
    return false;
  }
  at += length;
  return true;
}

bool ByteOf(char32_t code, char& byte) {
  if (code <= LastAscii) {
    byte = static_cast<char>(code);
    return true;
  }
  if (code >= FirstLetter && code <= LastLetter) {
    byte = static_cast<char>(FirstLetterByte + (code - FirstLetter));
    return true;
  }
  for (std::size_t k = 0; k < UpperHalf.size(); ++k) {
    if (UpperHalf[k] != NoCharacter && UpperHalf[k] == code) {
      byte = static_cast<char>(FirstTableByte + k);
      return true;
    }
  }
  return false;
}

}  // namespace

bool EncodeWindows1251(std::string_view utf8, std::string& out) {
  std::string bytes;
  bytes.reserve(utf8.size());
  for (std::size_t at = 0; at < utf8.size();) {
    char32_t code = 0;
    char byte = 0;
    if (!NextCodePoint(utf8, at, code) || !ByteOf(code, byte)) return false;
    bytes += byte;
  }
  out += bytes;
  return true;
}

}  // namespace ortivo
