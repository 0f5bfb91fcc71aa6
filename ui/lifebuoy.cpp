#include "ui/lifebuoy.h"

#include <QCursor>
#include <QGuiApplication>
#include <QIcon>
#include <QString>
#include <array>
#include <vector>

#include "ui/baked_pictures.h"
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

// The icon's device pixel ratios: for ordinary and for double-density screens.
constexpr std::array<qreal, 2> IconRatios = {1.0, 2.0};

std::vector<QPixmap> Lifebuoys(const char* path, int size) {
  return RenderSvg(QString::fromLatin1(path), QSize(size, size), IconRatios);
}

}  // namespace

std::vector<Drawing> LifebuoyDrawings() {
  std::vector<Drawing> drawings;
  for (const qreal ratio : IconRatios) {
    drawings.push_back({QString::fromLatin1(Lifebuoy32), QSize(LargeSize, LargeSize), ratio});
    drawings.push_back({QString::fromLatin1(Lifebuoy16), QSize(SmallSize, SmallSize), ratio});
  }
  return drawings;
}

// Each drawing read once for both ratios; the pixmaps go into the icon in the order of the
// ratios, the large before the small.
QIcon LifebuoyIcon() {
  const std::vector<QPixmap> large = Lifebuoys(Lifebuoy32, LargeSize);
  const std::vector<QPixmap> small = Lifebuoys(Lifebuoy16, SmallSize);
  QIcon icon;
  for (std::size_t i = 0; i < IconRatios.size(); ++i) {
    if (!large[i].isNull()) icon.addPixmap(large[i]);
    if (!small[i].isNull()) icon.addPixmap(small[i]);
  }
  return icon;
}

QCursor LifebuoyCursor() {
  const QPixmap pixmap = Lifebuoy(Lifebuoy32, LargeSize, qApp->devicePixelRatio());
  if (pixmap.isNull()) return QCursor(Qt::PointingHandCursor);
  return QCursor(pixmap);
}

}  // namespace ortivo
