// A text given on the command line or in a file, made safe to show in a message: control
// characters (C0, DEL and C1), the bidirectional controls and line separators of Unicode (U+202E,
// U+2028…) and bytes that are not UTF-8 appear as \xNN, so that a value can neither move the
// cursor, nor make a line read as another, nor send the terminal a command.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ortivo {

std::string ShownText(std::string_view text);

// A refused value as a message quotes it: its first few tens of characters, shown safely, and
// "…" when there are more, so that a huge value does not fill the screen.
std::string ShownValue(std::string_view text);

// Names to choose from, as a message lists them: "html, csv, ics или svg".
std::string Alternatives(const std::vector<std::string_view>& names);

// A format and what it writes, as the help lists them.
struct FormatDescription {
  std::string_view name;
  std::string_view description;
};
// "html — страница отчета (по умолчанию), csv — таблица": the first is the default.
std::string FormatList(const std::vector<FormatDescription>& formats);

}  // namespace ortivo
