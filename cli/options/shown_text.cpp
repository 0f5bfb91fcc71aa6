#include "cli/options/shown_text.h"

#include <cstdio>

namespace ortivo {

namespace {

constexpr unsigned char FirstPrintable = 0x20;
constexpr unsigned char Delete = 0x7F;
constexpr unsigned char C1Lead = 0xC2;  // U+0080..U+00BF start with this byte
constexpr unsigned char LastC1Trail = 0x9F;
constexpr std::size_t ShownValueLength = 40;  // characters of a refused value quoted in a message
constexpr char Cut[] = "…";

// The characters that reorder or break a line on screen though they print nothing: the Arabic
// letter mark, the left-to-right and right-to-left marks, the embeddings, overrides and isolates of
// the Unicode bidirectional algorithm, and the line and paragraph separators.
bool MovesTheLine(char32_t code) {
  return code == 0x061C || code == 0x200E || code == 0x200F || (code >= 0x2028 && code <= 0x202E) ||
         (code >= 0x2066 && code <= 0x2069);
}

// The code point of a well-formed UTF-8 sequence.
char32_t CodeOf(std::string_view sequence) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(sequence[i]); };
  if (sequence.size() == 1) return byte(0);
  constexpr unsigned char LeadBits[] = {0, 0, 0x1F, 0x0F, 0x07};
  char32_t code = byte(0) & LeadBits[sequence.size()];
  for (std::size_t i = 1; i < sequence.size(); ++i) code = code << 6 | (byte(i) & 0x3F);
  return code;
}

std::string Escaped(unsigned char byte) {
  char text[8];
  std::snprintf(text, sizeof text, "\\x%02X", byte);
  return text;
}

// The length of the UTF-8 sequence at the start of text, or 0 when it is none (overlong forms,
// surrogates and code points above U+10FFFF are none).
std::size_t SequenceLength(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  if (byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  }
  return length;
}

}  // namespace

std::string ShownText(std::string_view text) {
  std::string shown;
  while (!text.empty()) {
    const auto first = static_cast<unsigned char>(text.front());
    if (first < 0x80) {
      shown += first < FirstPrintable || first == Delete ? Escaped(first) : std::string(1, text[0]);
      text.remove_prefix(1);
      continue;
    }
    const std::size_t length = SequenceLength(text);
    if (length == 0 || (first == C1Lead && static_cast<unsigned char>(text[1]) <= LastC1Trail) ||
        MovesTheLine(CodeOf(text.substr(0, length)))) {
      // Not UTF-8, a C1 control character or one that moves the line: every byte of it escaped.
      const std::size_t bytes = length == 0 ? 1 : length;
      for (std::size_t i = 0; i < bytes; ++i) shown += Escaped(static_cast<unsigned char>(text[i]));
      text.remove_prefix(bytes);
      continue;
    }
    shown += text.substr(0, length);
    text.remove_prefix(length);
  }
  return shown;
}

std::string ShownValue(std::string_view text) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool starts = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
    if (starts && ++characters > ShownValueLength) return ShownText(text.substr(0, i)) + Cut;
  }
  return ShownText(text);
}

std::string Alternatives(const std::vector<std::string_view>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) text += i + 1 == names.size() ? " или " : ", ";
    text += names[i];
  }
  return text;
}

std::string FormatList(const std::vector<FormatDescription>& formats) {
  std::string list;
  for (std::size_t i = 0; i < formats.size(); ++i) {
    if (i > 0) list += ", ";
    list += std::string(formats[i].name) + " — " + std::string(formats[i].description);
    if (i == 0) list += " (по умолчанию)";
  }
  return list;
}

}  // namespace ortivo
