#include "ui/svg_pixmap.h"

#include <QImage>
#include <QPainter>
#include <QResource>
#include <QSize>
#include <QString>
#include <QSvgRenderer>
#include <optional>

#include "ui/baked_pictures.h"

namespace ortivo {

namespace {

constexpr QImage::Format DrawnFormat = QImage::Format_ARGB32_Premultiplied;
constexpr int BytesPerPixel = 4;

QPixmap Render(QSvgRenderer& renderer, const QSize& size, qreal devicePixelRatio) {
  QPixmap pixmap(size * devicePixelRatio);
  pixmap.setDevicePixelRatio(devicePixelRatio);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
  return pixmap;
}

// The drawing's pixels baked at build time, where the build has them and the screen's pixmaps
// keep them as they are; else a null pixmap. The pixmap reads them where the program holds them.
QPixmap Baked(const Drawing& drawing) {
  const QResource baked(BakedResource(drawing));
  const QSize pixels = drawing.size * drawing.devicePixelRatio;
  const uchar* data = baked.data();
  if (!baked.isValid() || baked.compressionAlgorithm() != QResource::NoCompression ||
      baked.size() != qint64{pixels.width()} * pixels.height() * BytesPerPixel ||
      reinterpret_cast<quintptr>(data) % alignof(quint32) != 0) {
    return QPixmap();
  }
  QImage image(data, pixels.width(), pixels.height(), DrawnFormat);
  image.setDevicePixelRatio(drawing.devicePixelRatio);
  QPixmap pixmap = QPixmap::fromImage(std::move(image), Qt::NoOpaqueDetection);
  return pixmap.toImage().format() == DrawnFormat ? pixmap : QPixmap();
}

}  // namespace

QPixmap RenderSvg(const QString& path, const QSize& size, qreal devicePixelRatio) {
  return RenderSvg(path, size, std::span<const qreal>(&devicePixelRatio, 1)).front();
}

std::vector<QPixmap> RenderSvg(const QString& path, const QSize& size,
                               std::span<const qreal> devicePixelRatios) {
  std::optional<QSvgRenderer> renderer;  // read only for a drawing not baked
  std::vector<QPixmap> pixmaps;
  for (const qreal ratio : devicePixelRatios) {
    QPixmap baked = Baked({path, size, ratio});
    if (!baked.isNull()) {
      pixmaps.push_back(std::move(baked));
      continue;
    }
    if (!renderer) renderer.emplace(path);
    pixmaps.push_back(renderer->isValid() ? Render(*renderer, size, ratio) : QPixmap());
  }
  return pixmaps;
}

QPixmap DrawSvg(const QString& path, const QSize& size, qreal devicePixelRatio) {
  QSvgRenderer renderer(path);
  return renderer.isValid() ? Render(renderer, size, devicePixelRatio) : QPixmap();
}

}  // namespace ortivo
