// The main of the test programs that need a QApplication: the caption and the window tests.
#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <clocale>

int main(int argc, char** argv) {
  // The tests need no display; the listing run of test discovery starts the program too.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
  }
  ::testing::InitGoogleTest(&argc, argv);
  QApplication application(argc, argv);
  std::setlocale(LC_NUMERIC, "C");  // as the window's program: Qt took the user's locale
  return RUN_ALL_TESTS();
}
