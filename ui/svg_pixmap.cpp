#include "ui/svg_pixmap.h"

#include <QPainter>
#include <QSize>
#include <QString>
#include <QSvgRenderer>

namespace ortivo {

namespace {

QPixmap Render(QSvgRenderer& renderer, const QSize& size, qreal devicePixelRatio) {
  QPixmap pixmap(size * devicePixelRatio);
  pixmap.setDevicePixelRatio(devicePixelRatio);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
  return pixmap;
}

}  // namespace

QPixmap RenderSvg(const QString& path, const QSize& size, qreal devicePixelRatio) {
  return RenderSvg(path, size, std::span<const qreal>(&devicePixelRatio, 1)).front();
}

std::vector<QPixmap> RenderSvg(const QString& path, const QSize& size,
                               std::span<const qreal> devicePixelRatios) {
  QSvgRenderer renderer(path);
  std::vector<QPixmap> pixmaps;
  for (const qreal ratio : devicePixelRatios) {
    pixmaps.push_back(renderer.isValid() ? Render(renderer, size, ratio) : QPixmap());
  }
  return pixmaps;
}

}  // namespace ortivo
