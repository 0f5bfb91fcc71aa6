// The values the page's calls exchange with JavaScript.
#pragma once

#include <emscripten/val.h>

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "input/observer_reading.h"
#include "web/api/page_report.h"

namespace ortivo {

// The twelve texts of a JavaScript array, in the order of Field; missing ones are empty.
FieldTexts FieldTextsOf(const emscripten::val& texts);

// The browser's separator when it is one ASCII character; a period otherwise.
char SeparatorOf(const std::string& separator);

// A panel's lines as an array of strings.
emscripten::val LinesValue(std::span<const std::string> lines);

// A panel's texts as an object of strings under their keys.
emscripten::val TextsValue(std::initializer_list<std::pair<const char*, std::string_view>> texts);

// The message of a build without ERFA for a panel of the precise Sun; empty where it computes.
std::string UnavailableText();

// [{kind, control, text, visible}], kind one of "field", "picture", "firstLine", "status",
// "failure", "greeting".
emscripten::val WindowEventsValue(const PageRunRecord& record);

}  // namespace ortivo
