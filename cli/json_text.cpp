#include "cli/json_text.h"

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

std::string JsonString(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    switch (c) {
      case '"':
        quoted += "\\\"";
        break;
      case '\\':
        quoted += "\\\\";
        break;
      case '\n':
        quoted += "\\n";
        break;
      case '\r':
        quoted += "\\r";
        break;
      case '\t':
        quoted += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < FirstPrintable) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
          quoted += escaped;
        } else {
          quoted += c;
        }
    }
  }
  return quoted + "\"";
}

void JsonObject::key(std::string_view name) {
  if (!members_.empty()) members_ += ',';
  members_ += JsonString(name) + ":";
}

JsonObject& JsonObject::number(std::string_view name, double value) {
  key(name);
  members_ += JsonNumberText(value);
  return *this;
}

JsonObject& JsonObject::text(std::string_view name, std::string_view value) {
  key(name);
  members_ += JsonString(value);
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

}  // namespace ortivo
