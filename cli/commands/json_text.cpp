#include "cli/commands/json_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace ortivo {

namespace {

// The doubles that are whole numbers exactly: below 2^53.
constexpr double ExactWholeLimit = 9007199254740992.0;
constexpr unsigned char FirstPrintable = 0x20;

}  // namespace

std::string JsonNumberText(double value) {
  char buffer[32];
  // JSON has no infinity or NaN; the engine gives neither, and null says so if one comes.
  if (!std::isfinite(value)) return "null";
  if (std::fabs(value) < ExactWholeLimit && std::trunc(value) == value) {
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(value));
    return std::string(buffer, written.ptr);
  }
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, written.ptr);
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

void JsonObject::key(std::string_view name) {
  if (!members_.empty()) members_ += ',';
  AppendJsonString(members_, name);
  members_ += ':';
}

JsonObject& JsonObject::number(std::string_view name, double value) {
  key(name);
  members_ += JsonNumberText(value);
  return *this;
}

JsonObject& JsonObject::text(std::string_view name, std::string_view value) {
  key(name);
  AppendJsonString(members_, value);
  return *this;
}

JsonObject& JsonObject::boolean(std::string_view name, bool value) {
  key(name);
  members_ += value ? "true" : "false";
  return *this;
}

JsonObject& JsonObject::null(std::string_view name) {
  key(name);
  members_ += "null";
  return *this;
}

JsonObject& JsonObject::object(std::string_view name, const JsonObject& value) {
  key(name);
  members_ += value.json();
  return *this;
}

JsonObject& JsonObject::objects(std::string_view name, const std::vector<JsonObject>& values) {
  key(name);
  members_ += '[';
  for (std::size_t i = 0; i < values.size(); ++i) members_ += (i > 0 ? "," : "") + values[i].json();
  members_ += ']';
  return *this;
}

JsonObject& JsonObject::texts(std::string_view name, const std::vector<std::string>& values) {
  key(name);
  members_ += '[';
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) members_ += ',';
    AppendJsonString(members_, values[i]);
  }
  members_ += ']';
  return *this;
}

}  // namespace ortivo
