#include "web/api/values.h"

#include "engine/arithmetic.h"
#include "precise/sun_moment.h"

namespace ortivo {

namespace {

const char* KindName(WindowEvent::Kind kind) {
  switch (kind) {
    case WindowEvent::Kind::FieldText:
      return "field";
    case WindowEvent::Kind::PictureVisible:
      return "picture";
    case WindowEvent::Kind::FirstLine:
      return "firstLine";
    case WindowEvent::Kind::StatusLine:
      return "status";
    case WindowEvent::Kind::Failure:
      return "failure";
    case WindowEvent::Kind::Greeting:
      return "greeting";
  }
  return "";
}

}  // namespace

FieldTexts FieldTextsOf(const emscripten::val& texts) {
  FieldTexts fields;
  const int length = texts["length"].as<int>();
  for (int i = 0; i < length && i < FieldCount; ++i) {
    fields[static_cast<std::size_t>(i)] = texts[i].as<std::string>();
  }
  return fields;
}

char SeparatorOf(const std::string& separator) { return DecimalSeparatorOfText(separator); }

emscripten::val WindowEventsValue(const PageRunRecord& record) {
  emscripten::val events = emscripten::val::array();
  for (const WindowEvent& event : record) {
    emscripten::val value = emscripten::val::object();
    value.set("kind", std::string(KindName(event.kind)));
    value.set("control", event.control);
    value.set("text", event.text);
    value.set("visible", event.visible);
    events.call<void>("push", value);
  }
  return events;
}

emscripten::val LinesValue(std::span<const std::string> lines) {
  emscripten::val array = emscripten::val::array();
  for (const std::string& line : lines) array.call<void>("push", line);
  return array;
}

emscripten::val TextsValue(std::initializer_list<std::pair<const char*, std::string_view>> texts) {
  emscripten::val object = emscripten::val::object();
  for (const auto& [key, text] : texts) object.set(key, std::string(text));
  return object;
}

std::string UnavailableText() {
  return precise::HasEphemeris()
             ? std::string()
             : std::string(precise::PreciseErrorText(precise::PreciseError::WithoutEphemeris));
}

}  // namespace ortivo
