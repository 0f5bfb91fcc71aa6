#include "ui/svg_pixmap.h"

#include <QPainter>
#include <QSize>
#include <QString>
#include <QSvgRenderer>

namespace ortivo {

QImage RenderSvgImage(const QString& path, const QSize& size, qreal devicePixelRatio) {
  QSvgRenderer renderer(path);
  if (!renderer.isValid()) return QImage();
  // The format a transparent pixmap takes, so the pixmap made of it holds the same pixels.
  QImage image(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(devicePixelRatio);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
  return image;
}

// No opaque detection: an opaque drawing (the portrait) keeps its format, as a pixmap filled
// transparent and painted on does.
QPixmap PixmapOf(const QImage& image) { return QPixmap::fromImage(image, Qt::NoOpaqueDetection); }

QPixmap RenderSvg(const QString& path, const QSize& size, qreal devicePixelRatio) {
  const QImage image = RenderSvgImage(path, size, devicePixelRatio);
  return image.isNull() ? QPixmap() : PixmapOf(image);
}

}  // namespace ortivo
