// The twelve input fields of the window: one table of rules that the window is built from, the
// keystroke filter and the live range checks. Texts are UTF-8.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "input/controls.h"

namespace ortivo {

// Every field has the same size, in twips.
inline constexpr int FieldWidth = 495;
inline constexpr int FieldHeight = 285;

// A live range check: a warning when the value of the text lies outside [low, high] (inclusive) or,
// where highExclusive is set, at or above high.
struct RangeCheck {
  double low;
  double high;
  bool highExclusive;
  bool hasLow;  // the summer time has only an upper limit
  std::string_view exclamation;
  std::string_view message;
};

struct FieldRule {
  Field field;
  std::string_view name;     // the object name
  std::string_view holds;    // what the field holds
  int left, top;             // twips inside the client area
  std::string_view caption;  // the caption to its left
  int maxLength;             // 0: no limit
  std::string_view initialText;
  std::string_view allowed;  // allowed characters besides backspace (ASCII)
  std::optional<RangeCheck> check;
  // The characters the validation takes: the allowed ones, and for the summer time also the "0"
  // that the year run writes into it.
  std::string_view accepted;
};

// The rule of each field, in the order of Field.
const std::array<FieldRule, FieldCount>& FieldRules();
const FieldRule& RuleOf(Field field);

// The summer-time field's texts: one extra hour, or none (the year report writes both).
inline constexpr std::string_view SummerTimeOn = "1";
inline constexpr std::string_view SummerTimeOff = "0";

// The Tab order of the window: the fields in their order, the Compute button after the latitude
// degrees.
inline constexpr std::string_view ComputeButtonName = "Command1";
const std::array<std::string_view, FieldCount + 1>& FocusOrder();

// Character codes the filter knows by name.
inline constexpr char32_t BackspaceCode = 8;

// One typed character: upper-cases a-z, keeps it when it is in the allowed set or is backspace,
// else returns 0 (the keystroke is discarded). Codes are Unicode code points.
char32_t FilterKeystroke(char32_t code, std::string_view allowed);

// A pasted or dropped text (UTF-8, possibly invalid): keeps the characters a keystroke could have
// typed, upper-cased; backspace is no character of a text and is dropped.
std::string FilterInsertedText(std::string_view text, std::string_view allowed);

// The warning of the live range check for a text: exclamation, a line feed and the message; none
// when the value is in range or the field has no check.
std::optional<std::string> RangeWarning(Field field, std::string_view text);

}  // namespace ortivo
