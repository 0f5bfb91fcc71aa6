// The height of eye of the precise opinion as a person types it (`--height`, the page's field).
#pragma once

#include <optional>
#include <string_view>

namespace ortivo {

// Metres with a decimal point or comma: digits, an optional fraction and exponent, nothing else
// (no sign but a minus, no spaces), from 0 to the highest eye the dip of the horizon holds for.
// No value for any other text.
std::optional<double> ReadHeightOfEye(std::string_view text);

}  // namespace ortivo
