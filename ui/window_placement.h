// Where the main window goes when it is first shown.
#pragma once

class QPoint;
class QRect;
class QSize;

namespace ortivo {

// The top-left corner of a window of this size on the screen's available area: in the middle of
// it, moved back inside where it would stand out. A window larger than the area keeps its top-left
// corner on it, so that its caption and left edge stay within reach (a large scale factor on a
// small screen).
QPoint PlaceOnScreen(const QRect& available, const QSize& window);

// The top-left corner of a companion of this size beside a window's frame, `gap` pixels away: to
// its right where the area has room, else to its left, else over its right edge as far as the
// area allows; level with its top, moved up inside the area.
QPoint PlaceBeside(const QRect& available, const QRect& window, const QSize& companion, int gap);

}  // namespace ortivo
