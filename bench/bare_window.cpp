// The yardstick of the window's start: a bare Qt window, one label, shown and left to the event
// loop.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QLabel label(QStringLiteral("Расчет восхода и захода Солнца"));
  label.show();
  return application.exec();
}
