#include "ui/window_placement.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <algorithm>

namespace ortivo {

namespace {

// The start of a span of this length inside [first, first + room), the low end winning when the
// span is the longer.
int Inside(int start, int length, int first, int room) {
  return std::max(first, std::min(start, first + room - length));
}

}  // namespace

QPoint PlaceOnScreen(const QRect& available, const QSize& window) {
  const QPoint centred = available.center() - QRect(QPoint(), window).center();
  return {Inside(centred.x(), window.width(), available.left(), available.width()),
          Inside(centred.y(), window.height(), available.top(), available.height())};
}

QPoint PlaceBeside(const QRect& available, const QRect& window, const QSize& companion, int gap) {
  const int right = window.right() + 1 + gap;
  const int left = window.left() - gap - companion.width();
  int x = right;
  if (right + companion.width() > available.right() + 1) {
    x = left >= available.left()
            ? left
            : Inside(right, companion.width(), available.left(), available.width());
  }
  return {x, Inside(window.top(), companion.height(), available.top(), available.height())};
}

}  // namespace ortivo
