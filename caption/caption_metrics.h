// The desktop's side of the caption: its metrics, its two colours and its font.
#pragma once

#include <optional>

#include "caption/caption_geometry.h"
#include "caption/gradient_table.h"

class QFont;
class QPalette;

namespace ortivo {

struct CaptionColours {
  Rgb active;    // the end colour of the gradient while the window is active
  Rgb inactive;  // and while it is not
};

// The caption colours are the palette's highlight colour of the active and the inactive group.
// Where the inactive highlight is the active one (Qt's own palettes off Windows), the inactive
// caption takes the inactive group's dark shade, the classic inactive caption grey, so that the
// caption still shows whether the window is active.
CaptionColours ReadCaptionColours(const QPalette& palette);

// The desktop's title-bar font where the platform names one; none where it does not (Qt then
// answers its application font for the title bar), and the caption takes the window's own font.
std::optional<QFont> DesktopCaptionFont();

}  // namespace ortivo
