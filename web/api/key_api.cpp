// The character of a physical key on an English (US) keyboard, named as the browser names keys
// (KeyboardEvent.code): the page's form of the window's switch to the US layout, so that a Russian
// layout still types N, S, E, W and the digits.
#include <emscripten/bind.h>

#include <array>
#include <string>
#include <string_view>

namespace ortivo {

namespace {

struct UsKey {
  std::string_view code;
  char plain;
  char shifted;
};

constexpr std::array<UsKey, 13> OtherKeys = {{
    {"Minus", '-', '_'},
    {"Equal", '=', '+'},
    {"BracketLeft", '[', '{'},
    {"BracketRight", ']', '}'},
    {"Backslash", '\\', '|'},
    {"Semicolon", ';', ':'},
    {"Quote", '\'', '"'},
    {"Comma", ',', '<'},
    {"Period", '.', '>'},
    {"Slash", '/', '?'},
    {"Backquote", '`', '~'},
    {"Space", ' ', ' '},
    {"NumpadSubtract", '-', '-'},
}};
constexpr std::string_view ShiftedDigits = ")!@#$%^&*(";

// 0 for a key that types no character on a US keyboard.
int UsKeyCharacter(const std::string& code, bool shift) {
  const std::string_view key = code;
  if (key.size() == 4 && key.starts_with("Key") && key[3] >= 'A' && key[3] <= 'Z') {
    return shift ? key[3] : key[3] - 'A' + 'a';
  }
  if (key.size() == 6 && key.starts_with("Digit") && key[5] >= '0' && key[5] <= '9') {
    return shift ? ShiftedDigits[key[5] - '0'] : key[5];
  }
  if (key.size() == 7 && key.starts_with("Numpad") && key[6] >= '0' && key[6] <= '9') {
    return key[6];
  }
  for (const UsKey& other : OtherKeys) {
    if (other.code == key) return shift ? other.shifted : other.plain;
  }
  return 0;
}

}  // namespace

EMSCRIPTEN_BINDINGS(ortivo_keys) { emscripten::function("usKeyCharacter", &UsKeyCharacter); }

}  // namespace ortivo
