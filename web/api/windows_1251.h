// The page's single-byte code page, Windows-1251, as a table: the browser has no encoder for it,
// and the saved report must hold the window's bytes.
#pragma once

#include <string>
#include <string_view>

namespace ortivo {

// Appends the Windows-1251 bytes of a UTF-8 text to out. False, with out as it was, when the text
// is not UTF-8 or holds a character the code page lacks.
bool EncodeWindows1251(std::string_view utf8, std::string& out);

}  // namespace ortivo
