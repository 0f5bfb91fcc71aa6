// A JSON object written as text, members in the order they are added: numbers in the C locale's
// shortest form whatever the locale, strings escaped by RFC 8259.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ortivo {

class JsonObject {
 public:
  // Whole numbers (below 2^53) without a fraction or exponent, others in their shortest form that
  // reads back to the same double.
  JsonObject& number(std::string_view key, double value);
  JsonObject& text(std::string_view key, std::string_view value);
  JsonObject& boolean(std::string_view key, bool value);
  JsonObject& null(std::string_view key);
  JsonObject& object(std::string_view key, const JsonObject& value);
  JsonObject& objects(std::string_view key, const std::vector<JsonObject>& values);
  JsonObject& texts(std::string_view key, const std::vector<std::string>& values);

  // {"a":1,"b":"x"}
  std::string json() const { return "{" + members_ + "}"; }

 private:
  void key(std::string_view name);
  std::string members_;
};

// The JSON string of a UTF-8 text, with its quotation marks; or appended to out.
std::string JsonString(std::string_view text);
void AppendJsonString(std::string& out, std::string_view text);

// A number as JSON writes it (see JsonObject::number).
std::string JsonNumberText(double value);

}  // namespace ortivo
