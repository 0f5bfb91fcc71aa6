// A JSON object written as text, members in the order they are added: numbers in the C locale's
// shortest form whatever the locale, strings escaped by RFC 8259.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace ortivo {

// A JSON object written straight into a text that may hold other lines before it, for a writer of
// many records into one buffer: members in the order they are added, each object opened and closed
// in place. Keys are the program's own names, which need no escape.
//
//   JsonWriter(out).number("a", 1).open("b").null("c").close().close();  // {"a":1,"b":{"c":null}}
class JsonWriter {
 public:
  explicit JsonWriter(std::string& out) : out_(out) { out_ += '{'; }
  // An object begun before, its members so far none (first) or some.
  JsonWriter(std::string& out, bool first) : out_(out), first_(first) {}
  JsonWriter& number(std::string_view key, double value);
  JsonWriter& shownNumber(std::string_view key, double value);  // ShownNumber(value)
  JsonWriter& text(std::string_view key, std::string_view value);
  JsonWriter& boolean(std::string_view key, bool value);
  JsonWriter& null(std::string_view key);
  // A value written as JSON already, whole or in pieces.
  JsonWriter& json(std::string_view key, std::string_view value);
  JsonWriter& json(std::string_view key, std::initializer_list<std::string_view> pieces);
  JsonWriter& open(std::string_view key);
  // The object opened last, or at the end the whole.
  JsonWriter& close();

 private:
  void key(std::string_view name);
  char* keyChars(char* first, std::string_view name);  // a key's characters from first on
  std::string& out_;
  bool first_ = true;
};

// A JSON object as a value, for objects put together from parts: the members of JsonWriter, and
// objects made apart.
class JsonObject {
 public:
  // Whole numbers (below 2^53) without a fraction or exponent, others in their shortest form that
  // reads back to the same double.
  JsonObject& number(std::string_view key, double value) {
    return add([&](JsonWriter& w) { w.number(key, value); });
  }
  JsonObject& text(std::string_view key, std::string_view value) {
    return add([&](JsonWriter& w) { w.text(key, value); });
  }
  JsonObject& boolean(std::string_view key, bool value) {
    return add([&](JsonWriter& w) { w.boolean(key, value); });
  }
  JsonObject& null(std::string_view key) {
    return add([&](JsonWriter& w) { w.null(key); });
  }
  JsonObject& object(std::string_view key, const JsonObject& value) {
    return add([&](JsonWriter& w) { w.json(key, value.json()); });
  }
  // A value written as JSON already, such as an array put together apart.
  JsonObject& json(std::string_view key, std::string_view value) {
    return add([&](JsonWriter& w) { w.json(key, value); });
  }

  // {"a":1,"b":"x"}
  std::string json() const { return text_ + "}"; }

 private:
  template <class Member>
  JsonObject& add(Member member) {
    JsonWriter writer(text_, first_);
    member(writer);
    first_ = false;
    return *this;
  }
  std::string text_ = "{";
  bool first_ = true;
};

// The JSON string of a UTF-8 text, with its quotation marks; or appended to out.
std::string JsonString(std::string_view text);
void AppendJsonString(std::string& out, std::string_view text);

// A number as JSON writes it (see JsonObject::number); or appended to out.
std::string JsonNumberText(double value);
void AppendJsonNumber(std::string& out, double value);
// The same characters from first on, at most JsonNumberRoom of them; the end of them.
inline constexpr std::size_t JsonNumberRoom = 32;
char* JsonNumberChars(char* first, double value);

// A number as the program writes numbers: at most 15 significant digits, so that a sum such as
// 34.25 - 23.28 reads 10.97 and not the 10.969999999999999 of its nearest double.
double ShownNumber(double value);
// Its characters as JsonNumberChars writes them, at most JsonNumberRoom; the end of them.
char* ShownNumberChars(char* first, double value);

}  // namespace ortivo
