#include "formats/json_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/arithmetic.h"

namespace ortivo {

namespace {

// The doubles that are whole numbers exactly: below 2^53.
constexpr double ExactWholeLimit = 9007199254740992.0;
constexpr unsigned char FirstPrintable = 0x20;

// The shortest text that reads back as the same double. The standard library's own, where it has
// one for floating point; the browser build's library has none, and there the shortest of the
// printf forms that reads back is the same number.
char* ShortestDoubleChars(char* first, char* last, double value) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
  return std::to_chars(first, last, value).ptr;
#else
  constexpr int MostDigits = 17;  // enough for every double to read back
  for (int digits = 1;; ++digits) {
    const int length =
        std::snprintf(first, static_cast<std::size_t>(last - first), "%.*g", digits, value);
    if (digits == MostDigits || std::strtod(first, nullptr) == value) return first + length;
  }
#endif
}

}  // namespace

char* JsonNumberChars(char* first, double value) {
  constexpr std::string_view Null = "null";
  // JSON has no infinity or NaN; the engine gives neither, and null says so if one comes.
  if (!std::isfinite(value)) return std::copy(Null.begin(), Null.end(), first);
  const bool whole = std::fabs(value) < ExactWholeLimit && std::trunc(value) == value;
  char* const last = first + JsonNumberRoom;
  return whole ? std::to_chars(first, last, static_cast<long long>(value)).ptr
               : ShortestDoubleChars(first, last, value);
}

namespace {

// The keys the writer puts on the stack with their value, appended at once; a longer one is
// appended by itself.
constexpr std::size_t KeyRoom = 40;

}  // namespace

void AppendJsonNumber(std::string& out, double value) {
  char buffer[JsonNumberRoom];
  out.append(buffer, JsonNumberChars(buffer, value));
}

std::string JsonNumberText(double value) {
  std::string text;
  AppendJsonNumber(text, value);
  return text;
}

namespace {

// The number of the 15 digits of value, read back: what the program shows of it.
double FifteenDigitsReadBack(double value) {
  const std::string text = NumberText(value, '.');
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
  double shown = 0;
  const auto read = std::from_chars(text.data(), text.data() + text.size(), shown);
  return read.ec == std::errc() ? shown : 0;
#else
  // The browser build runs in the C locale, where strtod reads the period.
  return std::strtod(text.c_str(), nullptr);
#endif
}

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
// The digits of a shown number, and the magnitudes "%.15g" writes without an exponent (with a
// margin below its bounds of 1e-4 and 1e15).
constexpr int ShownDigits = 15;
constexpr double PositionalLow = 1e-4;
constexpr double PositionalHigh = 1e14;

// Whether value, written from first to end as JsonNumberChars writes it, is shown as it is: its
// shortest digits are 15 or fewer, so it is the double nearest to them, and they are its 15
// digits, which read back as itself. Zero keeps the text's way with its sign; a value that
// "%.15g" would write with an exponent keeps the text's positional form.
bool ShownAsItIs(double value, const char* first, const char* end) {
  if (value == 0 || !(std::fabs(value) >= PositionalLow && std::fabs(value) < PositionalHigh)) {
    return false;
  }
  const char* exponent = std::find(first, end, 'e');
  const char* digit = std::find_if(first, exponent, [](char c) { return c >= '1' && c <= '9'; });
  const auto significant =
      std::count_if(digit, exponent, [](char c) { return c >= '0' && c <= '9'; });
  return significant <= ShownDigits;
}
#endif

}  // namespace

double ShownNumber(double value) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
  char text[JsonNumberRoom];
  if (ShownAsItIs(value, text, JsonNumberChars(text, value))) return value;
#endif
  return FifteenDigitsReadBack(value);
}

char* ShownNumberChars(char* first, double value) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
  char* const end = JsonNumberChars(first, value);
  if (ShownAsItIs(value, first, end)) return end;
#endif
  return JsonNumberChars(first, FifteenDigitsReadBack(value));
}

void AppendJsonString(std::string& out, std::string_view text) {
  out += '"';
  std::size_t plain = 0;  // the start of the run of characters that need no escape
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= FirstPrintable && c != '"' && c != '\\') continue;
    out.append(text.substr(plain, i - plain));
    plain = i + 1;
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default: {
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
        out += escaped;
      }
    }
  }
  out.append(text.substr(plain));
  out += '"';
}

std::string JsonString(std::string_view text) {
  std::string quoted;
  AppendJsonString(quoted, text);
  return quoted;
}

char* JsonWriter::keyChars(char* first, std::string_view name) {
  if (!first_) *first++ = ',';
  first_ = false;
  // The keys are the program's own names, which need no escape.
  *first++ = '"';
  first = std::copy(name.begin(), name.end(), first);
  *first++ = '"';
  *first++ = ':';
  return first;
}

void JsonWriter::key(std::string_view name) {
  char buffer[KeyRoom + 4];
  if (name.size() <= KeyRoom) {
    out_.append(buffer, keyChars(buffer, name));
    return;
  }
  if (!first_) out_ += ',';
  first_ = false;
  out_ += '"';
  out_ += name;
  out_ += "\":";
}

JsonWriter& JsonWriter::number(std::string_view name, double value) {
  char buffer[KeyRoom + 4 + JsonNumberRoom];
  if (name.size() > KeyRoom) {
    key(name);
    AppendJsonNumber(out_, value);
    return *this;
  }
  out_.append(buffer, JsonNumberChars(keyChars(buffer, name), value));
  return *this;
}

JsonWriter& JsonWriter::shownNumber(std::string_view name, double value) {
  char buffer[KeyRoom + 4 + JsonNumberRoom];
  if (name.size() > KeyRoom) return number(name, ShownNumber(value));
  out_.append(buffer, ShownNumberChars(keyChars(buffer, name), value));
  return *this;
}

JsonWriter& JsonWriter::text(std::string_view name, std::string_view value) {
  key(name);
  AppendJsonString(out_, value);
  return *this;
}

JsonWriter& JsonWriter::boolean(std::string_view name, bool value) {
  key(name);
  out_ += value ? "true" : "false";
  return *this;
}

JsonWriter& JsonWriter::null(std::string_view name) { return json(name, "null"); }

JsonWriter& JsonWriter::json(std::string_view name, std::string_view value) {
  key(name);
  out_ += value;
  return *this;
}

JsonWriter& JsonWriter::json(std::string_view name,
                             std::initializer_list<std::string_view> pieces) {
  key(name);
  for (const std::string_view piece : pieces) out_ += piece;
  return *this;
}

JsonWriter& JsonWriter::open(std::string_view name) {
  key(name);
  out_ += '{';
  first_ = true;
  return *this;
}

JsonWriter& JsonWriter::close() {
  out_ += '}';
  first_ = false;
  return *this;
}

}  // namespace ortivo
