// The colours of the caption's bands: a linear gradient accumulated step by step.
#pragma once

#include <vector>

namespace ortivo {

// A colour as red, green and blue components 0..255.
struct Rgb {
  int red = 0;
  int green = 0;
  int blue = 0;

  bool operator==(const Rgb&) const = default;
};

// The colour the gradient starts from, at the caption's left edge; it ends in the desktop's
// highlight colour.
inline constexpr Rgb CaptionStartColour{0, 0, 0};

// Entries 0 to upperIndex (upperIndex + 1 colours). Each component's accumulator starts at the
// start colour and grows by (end - start) / upperIndex before each entry, by repeated addition in
// double precision, so entry 0 already holds one step and entry upperIndex - 1 is the end colour. A
// component is held to 0..255 and rounded half to even. An upperIndex under 1 gives no entries.
std::vector<Rgb> BuildGradientTable(Rgb start, Rgb end, int upperIndex);

}  // namespace ortivo
