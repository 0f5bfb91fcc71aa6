// The first place of the main window on the screen's available area.
#include "ui/window_placement.h"

#include <gtest/gtest.h>

#include <QPoint>
#include <QRect>
#include <QSize>
#include <ostream>

namespace ortivo {
namespace {

struct PlacementCase {
  const char* name;
  QRect available;
  QSize window;
  QPoint topLeft;
};
void PrintTo(const PlacementCase& testCase, std::ostream* os) { *os << testCase.name; }

class WindowPlacementTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(WindowPlacementTest, CentredAndInsideTheAvailableArea) {
  EXPECT_EQ(PlaceOnScreen(GetParam().available, GetParam().window), GetParam().topLeft);
}

// The 700 x 476 window; at scale 2 a 1280 x 1024 screen offers 640 x 512 logical pixels, and one of
// 1366 x 768 with a 24-pixel panel at the top 683 x 372 from y = 12.
INSTANTIATE_TEST_SUITE_P(
    Screens, WindowPlacementTest,
    ::testing::Values(
        PlacementCase{"FitsCentred", QRect(0, 0, 1024, 768), QSize(700, 476), QPoint(162, 146)},
        PlacementCase{"FitsOnASecondScreen", QRect(1280, 24, 1024, 744), QSize(700, 476),
                      QPoint(1442, 158)},
        PlacementCase{"FitsExactly", QRect(0, 0, 700, 476), QSize(700, 476), QPoint(0, 0)},
        PlacementCase{"NarrowerScreen", QRect(0, 0, 640, 512), QSize(700, 476), QPoint(0, 18)},
        PlacementCase{"LowerScreen", QRect(0, 12, 683, 372), QSize(700, 476), QPoint(0, 12)},
        PlacementCase{"NarrowerSecondScreen", QRect(-640, 0, 640, 512), QSize(700, 476),
                      QPoint(-640, 18)},
        PlacementCase{"ShorterOnly", QRect(0, 30, 1024, 400), QSize(700, 476), QPoint(162, 30)}),
    [](const ::testing::TestParamInfo<PlacementCase>& info) { return info.param.name; });

// The companion of F2 beside the 700 x 476 window, 8 pixels apart.
TEST(CompanionPlacement, BesideTheWindowWhereTheScreenHasRoom) {
  struct Case {
    const char* name;
    QRect available, window;
    QPoint topLeft;
  };
  const QSize companion(480, 300);
  const Case cases[] = {
      {"room on the right", {0, 0, 1920, 1080}, {610, 302, 700, 476}, {1318, 302}},
      {"room on the left only", {0, 0, 1366, 768}, {600, 146, 700, 476}, {112, 146}},
      {"room on neither side", {0, 0, 1280, 1024}, {290, 274, 700, 476}, {800, 274}},
      {"a window low on the screen", {0, 24, 1920, 1056}, {610, 900, 700, 476}, {1318, 780}},
      {"an area from x = 100", {100, 0, 1180, 1024}, {300, 0, 700, 476}, {800, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PlaceBeside(c.available, c.window, companion, 8), c.topLeft) << c.name;
  }
}

}  // namespace
}  // namespace ortivo
