// The main of the test programs without Qt's application: the C library takes the locale of the
// environment (LC_ALL, LANG) as a program's main would, so that a run under ru_RU.UTF-8 shows
// whether a machine format follows the locale.
#include <gtest/gtest.h>

#include <clocale>

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "");
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
