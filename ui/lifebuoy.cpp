#include "ui/lifebuoy.h"

#include <QCursor>
#include <QGuiApplication>
#include <QIcon>
#include <QString>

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
  QIcon icon;
  for (const qreal ratio : {1.0, 2.0}) {
    const QPixmap large = Lifebuoy(Lifebuoy32, LargeSize, ratio);
    const QPixmap small = Lifebuoy(Lifebuoy16, SmallSize, ratio);
    if (!large.isNull()) icon.addPixmap(large);
    if (!small.isNull()) icon.addPixmap(small);
  }
  return icon;
}

QCursor LifebuoyCursor() {
  const QPixmap pixmap = Lifebuoy(Lifebuoy32, LargeSize, qApp->devicePixelRatio());
  if (pixmap.isNull()) return QCursor(Qt::PointingHandCursor);
  return QCursor(pixmap);
}

}  // namespace ortivo
