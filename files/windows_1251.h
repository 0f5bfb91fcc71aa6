// The Windows-1251 code page of the report page, as the program's own table: no converter library
// is needed, so the window and the command line write the same bytes on every system.
#pragma once

#include <string>
#include <string_view>

namespace ortivo {

// Appends the Windows-1251 bytes of a UTF-8 text to out. False, with out as it was, when the text
// is not UTF-8 or holds a character the code page lacks: never a silent substitute.
bool AppendWindows1251(std::string_view utf8, std::string& out);

}  // namespace ortivo
