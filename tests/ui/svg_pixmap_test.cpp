// A drawing read once and drawn at several ratios, or taken baked, gives the pixels of a drawing
// read afresh for each, and the lifebuoy icon holds the same pixmaps in the same order as one
// drawn that way.
#include "ui/svg_pixmap.h"

#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QResource>
#include <QSvgRenderer>
#include <array>

#include "ui/baked_pictures.h"
#include "ui/lifebuoy.h"

namespace ortivo {
namespace {

// The drawing as a renderer of its own draws it.
QImage DrawnAfresh(const QString& path, const QSize& size, qreal ratio) {
  QSvgRenderer renderer(path);
  QPixmap pixmap(size * ratio);
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(Qt::transparent);
  {
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
  }
  return pixmap.toImage();
}

struct SizedDrawing {
  const char* path;
  QSize size;
};

constexpr std::array<qreal, 3> Ratios = {1.0, 2.0, 1.5};

TEST(SvgPixmap, OneReadDrawsAsAFreshReadAtEveryRatio) {
  const SizedDrawing drawings[] = {{":/pictures/day_banner.svg", {560, 36}},
                                   {":/pictures/about_fish.svg", {50, 43}},
                                   {":/pictures/lifebuoy32.svg", {32, 32}},
                                   {":/pictures/lifebuoy16.svg", {16, 16}}};
  for (const SizedDrawing& drawing : drawings) {
    const QString path = QString::fromLatin1(drawing.path);
    const std::vector<QPixmap> drawn = RenderSvg(path, drawing.size, Ratios);
    ASSERT_EQ(drawn.size(), Ratios.size());
    for (std::size_t i = 0; i < Ratios.size(); ++i) {
      EXPECT_EQ(drawn[i].devicePixelRatio(), Ratios[i]) << drawing.path;
      EXPECT_EQ(drawn[i].toImage(), DrawnAfresh(path, drawing.size, Ratios[i]))
          << drawing.path << " at " << Ratios[i];
      EXPECT_EQ(RenderSvg(path, drawing.size, Ratios[i]).toImage(), drawn[i].toImage())
          << drawing.path << " at " << Ratios[i];
    }
  }
}

TEST(SvgPixmap, AMissingDrawingGivesANullPixmapForEveryRatio) {
  const std::vector<QPixmap> drawn =
      RenderSvg(QStringLiteral(":/pictures/none.svg"), QSize(10, 10), Ratios);
  ASSERT_EQ(drawn.size(), Ratios.size());
  for (const QPixmap& pixmap : drawn) EXPECT_TRUE(pixmap.isNull());
}

// Every drawing of the start is baked in the build, and taken as baked it has the pixels drawn.
TEST(BakedPictures, EveryStartDrawingIsBakedWithThePixelsDrawn) {
  const std::vector<Drawing> drawings = StartDrawings();
  ASSERT_FALSE(drawings.empty());
  for (const Drawing& drawing : drawings) {
    const QString name = BakedResource(drawing);
    EXPECT_TRUE(QResource(name).isValid()) << name.toStdString();
    const QImage drawn = DrawnAfresh(drawing.path, drawing.size, drawing.devicePixelRatio);
    EXPECT_EQ(RenderSvg(drawing.path, drawing.size, drawing.devicePixelRatio).toImage(), drawn)
        << name.toStdString();
    EXPECT_EQ(DrawSvg(drawing.path, drawing.size, drawing.devicePixelRatio).toImage(), drawn)
        << name.toStdString();
  }
}

TEST(LifebuoyIcon, HoldsEachSizeAtBothRatiosInTheOrderDrawn) {
  QIcon expected;
  for (const qreal ratio : {1.0, 2.0}) {
    expected.addPixmap(QPixmap::fromImage(
        DrawnAfresh(QStringLiteral(":/pictures/lifebuoy32.svg"), {32, 32}, ratio)));
    expected.addPixmap(QPixmap::fromImage(
        DrawnAfresh(QStringLiteral(":/pictures/lifebuoy16.svg"), {16, 16}, ratio)));
  }
  const QIcon icon = LifebuoyIcon();
  ASSERT_EQ(icon.availableSizes(), expected.availableSizes());
  for (const QSize& size : expected.availableSizes()) {
    for (const qreal ratio : {1.0, 2.0}) {
      EXPECT_EQ(icon.pixmap(size, ratio).toImage(), expected.pixmap(size, ratio).toImage())
          << size.width() << " at " << ratio;
    }
  }
}

}  // namespace
}  // namespace ortivo
