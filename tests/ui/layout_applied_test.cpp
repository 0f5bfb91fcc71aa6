// The window applies the layout's data: each label and picture under its object name, at its place,
// in its font and colour, with its tool tip.
#include <QLabel>

#include "present/layout_units.h"
#include "ui/widget_colours.h"
#include "window_fixture.h"

namespace ortivo {
namespace {

class LayoutApplied : public WindowTest {
 protected:
  void expectLabel(const LabelLayout& entry) {
    const QLabel* shown = label(entry);
    ASSERT_NE(shown, nullptr) << entry.name;
    EXPECT_EQ(shown->pos(), QPoint(Pixels(entry.left), Pixels(entry.top))) << entry.name;
    EXPECT_EQ(shown->font().pixelSize(), FontPixels(entry.font.points)) << entry.name;
    EXPECT_EQ(shown->font().italic(), entry.font.italic) << entry.name;
    EXPECT_TRUE(shown->font().bold()) << entry.name;
    EXPECT_EQ(shown->palette().color(QPalette::WindowText), ColourOf(entry.colour)) << entry.name;
    if (!entry.toolTip.empty()) {
      EXPECT_EQ(shown->toolTip().toStdString(), entry.toolTip) << entry.name;
    }
  }
};

TEST_F(LayoutApplied, EveryLabelAsTheLayoutHasIt) {
  for (const LabelLayout& caption : Form1Captions()) expectLabel(caption);
  for (const ResultLineLayout& line : Form1ResultLines()) expectLabel(line.label);
  for (const LabelLayout* own : {&StatusLineLayout(), &DateLineLayout(), &ClockLineLayout()}) {
    expectLabel(*own);
  }
}

TEST_F(LayoutApplied, EveryPictureAtItsPlaceAndSize) {
  for (const PictureLayout& entry : Form1Pictures()) {
    const QWidget* shown = child(entry.picture);
    ASSERT_NE(shown, nullptr) << entry.name;
    EXPECT_EQ(shown->geometry(),
              QRect(Pixels(entry.left), Pixels(entry.top), entry.width, entry.height))
        << entry.name;
  }
}

// The colours are 0xRRGGBB: red, green and blue in that order.
TEST(LayoutColours, AreRedGreenBlue) {
  EXPECT_EQ(ColourOf(0x0000C0), QColor(0, 0, 192));
  EXPECT_EQ(ColourOf(0x400000), QColor(64, 0, 0));
  EXPECT_EQ(ColourOf(0x008080), QColor(0, 128, 128));
  EXPECT_EQ(ColourOf(0x123456), QColor(0x12, 0x34, 0x56));
}

}  // namespace
}  // namespace ortivo
