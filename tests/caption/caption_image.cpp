#include "caption_image.h"

#include <QColor>
#include <QImage>
#include <algorithm>

namespace ortivo {

void PrintTo(const Rgb& colour, std::ostream* out) {
  *out << "rgb(" << colour.red << ", " << colour.green << ", " << colour.blue << ")";
}

Rgb PixelAt(const QImage& image, int x, int y) {
  const QColor colour = image.pixelColor(x, y);
  return {colour.red(), colour.green(), colour.blue()};
}

bool IsTitlePixel(Rgb pixel) { return pixel.red >= 192 && pixel.green >= 192 && pixel.blue >= 192; }

std::optional<PixelRect> TitleInk(const QImage& image, const PixelRect& area) {
  std::optional<PixelRect> ink;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      if (!IsTitlePixel(PixelAt(image, x, y))) {
        continue;
      }
      if (!ink) {
        ink = PixelRect{x, y, x + 1, y + 1};
      }
      ink->left = std::min(ink->left, x);
      ink->top = std::min(ink->top, y);
      ink->right = std::max(ink->right, x + 1);
      ink->bottom = std::max(ink->bottom, y + 1);
    }
  }
  return ink;
}

QFont TestCaptionFont() {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(12);
  font.setBold(true);
  return font;
}

}  // namespace ortivo
