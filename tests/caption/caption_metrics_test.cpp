#include "caption/caption_metrics.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QPalette>

#include "caption_image.h"

namespace ortivo {
namespace {

QPalette PaletteOf(const QColor& activeHighlight, const QColor& inactiveHighlight,
                   const QColor& inactiveDark) {
  QPalette palette;
  palette.setColor(QPalette::Active, QPalette::Highlight, activeHighlight);
  palette.setColor(QPalette::Inactive, QPalette::Highlight, inactiveHighlight);
  palette.setColor(QPalette::Inactive, QPalette::Dark, inactiveDark);
  return palette;
}

TEST(CaptionColours, AreTheHighlightsOfTheActiveAndInactiveGroups) {
  const CaptionColours colours =
      ReadCaptionColours(PaletteOf(QColor(10, 36, 106), QColor(128, 128, 128), QColor(64, 64, 64)));
  EXPECT_EQ(colours.active, (Rgb{10, 36, 106}));
  EXPECT_EQ(colours.inactive, (Rgb{128, 128, 128}));
}

TEST(CaptionColours, InactiveTakesTheDarkShadeWhereBothHighlightsAreOne) {
  const CaptionColours colours = ReadCaptionColours(
      PaletteOf(QColor(48, 140, 198), QColor(48, 140, 198), QColor(159, 159, 159)));
  EXPECT_EQ(colours.active, (Rgb{48, 140, 198}));
  EXPECT_EQ(colours.inactive, (Rgb{159, 159, 159}));
}

}  // namespace
}  // namespace ortivo
