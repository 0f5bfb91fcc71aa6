#include "ui/lifebuoy.h"

#include <QCursor>
#include <QGuiApplication>
#include <QIcon>
#include <QString>
#include <future>
#include <utility>
#include <vector>

#include "ui/svg_pixmap.h"

namespace ortivo {

namespace {

constexpr char Lifebuoy32[] = ":/pictures/lifebuoy32.svg";
constexpr char Lifebuoy16[] = ":/pictures/lifebuoy16.svg";
constexpr int LargeSize = 32;
constexpr int SmallSize = 16;

QPixmap Lifebuoy(const char* path, int size, qreal devicePixelRatio) {
  return RenderSvg(QString::fromLatin1(path), QSize(size, size), devicePixelRatio);
}

}  // namespace

QIcon LifebuoyIcon() {
  // The four drawings at once, each in a thread of its own; the icon takes them in this order.
  std::vector<std::future<QImage>> drawings;
  for (const qreal ratio : {1.0, 2.0}) {
    for (const auto& [path, size] : {std::pair{Lifebuoy32, LargeSize}, {Lifebuoy16, SmallSize}}) {
      drawings.push_back(std::async(std::launch::async, RenderSvgImage, QString::fromLatin1(path),
                                    QSize(size, size), ratio));
    }
  }
  QIcon icon;
  for (std::future<QImage>& drawing : drawings) {
    const QImage image = drawing.get();
    if (!image.isNull()) icon.addPixmap(PixmapOf(image));
  }
  return icon;
}

QCursor LifebuoyCursor() {
  const QPixmap pixmap = Lifebuoy(Lifebuoy32, LargeSize, qApp->devicePixelRatio());
  if (pixmap.isNull()) return QCursor(Qt::PointingHandCursor);
  return QCursor(pixmap);
}

}  // namespace ortivo
