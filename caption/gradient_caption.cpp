#include "caption/gradient_caption.h"

#include <QColor>
#include <QFontMetrics>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <cmath>

#include "caption/caption_title.h"

namespace ortivo {

namespace {

QColor ColourOf(Rgb rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

void PaintBands(QPainter& painter, const CaptionGeometry& geometry, Rgb endColour) {
  const std::vector<Rgb> table =
      BuildGradientTable(CaptionStartColour, endColour, geometry.bandCount);
  for (std::size_t i = 0; i < geometry.bands.size(); ++i) {
    painter.fillRect(ToQRect(geometry.bands[i]), ColourOf(table[i]));
  }
}

// The icon's image without its mask: drawn over black, its transparent parts stay black.
void PaintIcon(QPainter& painter, const QRect& place, const QIcon& icon, qreal ratio) {
  painter.fillRect(place, Qt::black);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawPixmap(place, icon.pixmap(place.size(), ratio));
}

void PaintTitle(QPainter& painter, const QRect& place, const QString& title, const QFont& font) {
  if (title.isEmpty() || place.isEmpty()) {
    return;
  }
  painter.setFont(font);
  painter.setPen(Qt::white);
  painter.setClipRect(place);
  const QString shown = painter.fontMetrics().elidedText(title, Qt::ElideRight, place.width());
  painter.drawText(place, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
}

}  // namespace

QRect ToQRect(const PixelRect& rect) {
  return QRect(rect.left, rect.top, rect.width(), rect.height());
}

void PaintGradientCaption(QPainter& target, const GradientCaption& caption) {
  const CaptionGeometry geometry = ComputeCaptionGeometry(caption.windowWidth, caption.metrics);
  if (geometry.copied.isEmpty()) {
    return;
  }
  const qreal ratio = target.device() != nullptr ? target.device()->devicePixelRatioF() : 1.0;
  // The surface reaches down to the copied block's bottom edge, whatever the metrics.
  const QSize logicalSize(geometry.copied.right, geometry.copied.bottom);
  QImage surface(QSize(static_cast<int>(std::ceil(logicalSize.width() * ratio)),
                       static_cast<int>(std::ceil(logicalSize.height() * ratio))),
                 QImage::Format_ARGB32_Premultiplied);
  surface.setDevicePixelRatio(ratio);
  surface.fill(Qt::transparent);
  {
    QPainter painter(&surface);
    PaintBands(painter, geometry, caption.endColour);
    const bool hasIcon = !caption.icon.isNull();
    if (hasIcon) {
      PaintIcon(painter, ToQRect(geometry.icon), caption.icon, ratio);
    }
    PaintTitle(painter, ToQRect(hasIcon ? geometry.titleWithIcon : geometry.titleWithoutIcon),
               PrepareCaptionTitle(caption.title), caption.font);
  }
  target.save();
  target.setClipRect(ToQRect(geometry.copied), Qt::IntersectClip);
  target.drawImage(QPoint(0, 0), surface);
  target.restore();
}

}  // namespace ortivo
