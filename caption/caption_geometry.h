// Where one paint of the gradient caption puts its bands, icon and title, from the window width and
// the frame and caption metrics. Whole pixels; a rectangle's right and bottom edges are exclusive.
#pragma once

#include <vector>

namespace ortivo {

// The classic title-bar metrics, in the window's logical pixels.
struct CaptionMetrics {
  int frame = 0;          // F: the left and top inset of the caption
  int captionHeight = 0;  // C: the caption strip with its lower border line
  int buttonWidth = 0;    // B: the width of one caption button
  int buttonHeight = 0;   // BH: the height of one caption button
};

struct PixelRect {
  int left = 0;
  int top = 0;
  int right = 0;   // exclusive
  int bottom = 0;  // exclusive

  int width() const { return right - left; }
  int height() const { return bottom - top; }
  bool isEmpty() const { return right <= left || bottom <= top; }
  bool operator==(const PixelRect&) const = default;
};

struct CaptionGeometry {
  int span = 0;       // W: the gradient's span; room for three caption buttons is taken off
  int bandCount = 0;  // n = W div 8; 0 below 8 pixels
  int bandWidth = 0;  // bw = W div n; 0 without bands
  std::vector<PixelRect> bands;  // n bands from F; the last one ends at F + W - 4 when n >= 2
  int end = 0;                   // E: the right edge one band beyond the last band
  PixelRect icon;                // the icon, (B - 2) x (BH - 2) at F + 1, F + 1
  PixelRect titleWithIcon;       // the title's rectangle beside the icon
  PixelRect titleWithoutIcon;    // the title's rectangle of a window without an icon
  PixelRect copied;              // the block of the composed caption shown in the window
  PixelRect excluded;            // the caption taken out of the frame's own painting
};

// F, C, B, BH = 4, 19, 18, 18: the classic frame, caption and caption-button sizes. They are
// logical pixels, which Qt maps onto the screen's device pixels (its device pixel ratio), so the
// caption scales with the screen as a whole; the painter composes at that ratio and stays sharp.
CaptionMetrics ClassicCaptionMetrics();

// The geometry of one paint of a window windowWidth pixels wide. A span under 8 pixels gives no
// bands, E = F and empty title, copied and excluded rectangles: nothing of the caption is shown.
CaptionGeometry ComputeCaptionGeometry(int windowWidth, const CaptionMetrics& metrics);

}  // namespace ortivo
