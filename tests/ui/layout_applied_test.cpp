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
  void expectLabel(const LabelSpec& spec) {
    const QLabel* shown = label(spec);
    ASSERT_NE(shown, nullptr) << spec.name;
    EXPECT_EQ(shown->pos(), QPoint(Pixels(spec.left), Pixels(spec.top))) << spec.name;
    EXPECT_EQ(shown->font().pixelSize(), FontPixels(spec.font.points)) << spec.name;
    EXPECT_EQ(shown->font().italic(), spec.font.italic) << spec.name;
    EXPECT_TRUE(shown->font().bold()) << spec.name;
    EXPECT_EQ(shown->palette().color(QPalette::WindowText), ColourOf(spec.colour)) << spec.name;
    if (!spec.toolTip.empty()) {
      EXPECT_EQ(shown->toolTip().toStdString(), spec.toolTip) << spec.name;
    }
  }
};

TEST_F(LayoutApplied, EveryLabelAsTheLayoutHasIt) {
  for (const LabelSpec& caption : Form1Captions()) expectLabel(caption);
  for (const ResultLineSpec& line : Form1ResultLines()) expectLabel(line.label);
  for (const LabelSpec* own : {&StatusLineSpec(), &DateLineSpec(), &ClockLineSpec()}) {
    expectLabel(*own);
  }
}

TEST_F(LayoutApplied, EveryPictureAtItsPlaceAndSize) {
  for (const PictureSpec& spec : Form1Pictures()) {
    const QWidget* shown = child(spec.picture);
    ASSERT_NE(shown, nullptr) << spec.name;
    EXPECT_EQ(shown->geometry(),
              QRect(Pixels(spec.left), Pixels(spec.top), spec.width, spec.height))
        << spec.name;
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
