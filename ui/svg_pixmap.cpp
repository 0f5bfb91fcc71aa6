#include "ui/svg_pixmap.h"

#include <QPainter>
#include <QSize>
#include <QString>
#include <QSvgRenderer>

namespace ortivo {

QPixmap RenderSvg(const QString& path, const QSize& size, qreal devicePixelRatio) {
  QSvgRenderer renderer(path);
  if (!renderer.isValid()) return QPixmap();
  QPixmap pixmap(size * devicePixelRatio);
  pixmap.setDevicePixelRatio(devicePixelRatio);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
  return pixmap;
}

}  // namespace ortivo
