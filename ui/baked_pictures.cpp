#include "ui/baked_pictures.h"

#include <QFileInfo>

#include "present/window_layout.h"
#include "ui/lifebuoy.h"
#include "ui/utf8.h"

namespace ortivo {

namespace {

constexpr qreal OrdinaryScreen = 1.0;  // device pixel ratio

}  // namespace

QString PictureResource(const PictureLayout& entry) {
  return QStringLiteral(":/pictures/") + FromUtf8(entry.file);
}

std::vector<Drawing> StartDrawings() {
  std::vector<Drawing> drawings;
  for (const PictureLayout& entry : Form1Pictures()) {
    drawings.push_back({PictureResource(entry), QSize(entry.width, entry.height), OrdinaryScreen});
  }
  for (const Drawing& lifebuoy : LifebuoyDrawings()) drawings.push_back(lifebuoy);
  return drawings;
}

QString BakedResource(const Drawing& drawing) {
  return QStringLiteral(":/baked/%1/%2x%3@%4")
      .arg(QFileInfo(drawing.path).fileName())
      .arg(drawing.size.width())
      .arg(drawing.size.height())
      .arg(drawing.devicePixelRatio);
}

}  // namespace ortivo
