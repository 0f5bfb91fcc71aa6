// The window of the program, which `ortivo` without a command starts: the desktop's services, the
// main window and the event loop.
#include <malloc.h>

#include <QAccessible>
#include <QApplication>
#include <QLocale>
#include <clocale>
#include <optional>

#include "caption/caption_frame.h"
#include "files/disk_report_folder.h"
#include "files/file_report_sink.h"
#include "files/system_port.h"
#include "platform/cities_page_location.h"
#include "platform/desktop_url_opener.h"
#include "platform/font_configuration.h"
#include "platform/lock_file_instance_lock.h"
#include "platform/message_box_dialogs.h"
#include "platform/no_display.h"
#include "platform/program_shortcut_folder.h"
#include "platform/qt_translations.h"
#include "platform/services.h"
#include "platform/system_clock.h"
#include "platform/termination_signals.h"
#include "platform/us_keyboard.h"
#include "ui/accessibility.h"
#include "ui/form1.h"
#include "ui/lifebuoy.h"

int main(int argc, char* argv[]) {
  // A file-size limit fails a write like a full disk, and the program says so.
  ortivo::IgnoreFileSizeSignal();

  if (!ortivo::DisplayNamed()) return ortivo::ReportNoDisplay();
  // The start's thread (fontconfig) allocates from the main arena: an arena of its own would stay
  // resident for the life of the window.
  mallopt(M_ARENA_MAX, 1);
  std::optional<ortivo::NoDisplayExit> noDisplay(std::in_place);
  QApplication application(argc, argv);
  // Qt set the C library's locale to the user's; the numbers of the texts are read in C's (a
  // Russian LC_NUMERIC read "130.5" as 130), the regional separator comes from QLocale.
  std::setlocale(LC_NUMERIC, "C");
  noDisplay.reset();
  // Started after the locale is set, which no other thread may read meanwhile. The first question
  // to Qt's accessibility connects its bridge to the session bus: asked now, the bridge waits for
  // the bus while the thread reads the fonts.
  ortivo::FontConfigurationLoad fonts;
  ortivo::InstallAccessibleInterfaces();
  QAccessible::isActive();
  fonts.wait();
  QApplication::setApplicationName(QStringLiteral("ortivo"));
  QGuiApplication::setDesktopFileName(QStringLiteral("org.example.ortivo"));
  ortivo::InstallQtRussian(application);

  ortivo::MessageBoxDialogs dialogs(&ortivo::LifebuoyIcon);
  ortivo::SystemClock clock;
  ortivo::DesktopUrlOpener urlOpener;
  ortivo::LockFileInstanceLock instanceLock;
  ortivo::ProgramShortcutFolder shortcutFolder;
  ortivo::UsKeyboard keyboard;
  ortivo::DiskReportFolder reportFolder;
  ortivo::FileReportSink reportFile;
  const ortivo::Services services{
      dialogs,           clock,
      urlOpener,         instanceLock,
      shortcutFolder,    keyboard,
      QLocale::system(), reportFolder,
      reportFile,        ortivo::CitiesPagePath(QCoreApplication::applicationDirPath())};

  // The window wears its painted caption: the frame installs the caption painter before the window
  // loads, and owns the window from here on.
  auto* window = new ortivo::Form1(services);
  ortivo::CaptionFrame frame(window, window->windowTitle(), window->windowIcon());
  // A termination signal closes the window as the user would, from before the window loads.
  ortivo::TerminationSignals termination;
  ortivo::CloseOnTerminationSignal(termination, frame);
  // A refused second start is no success: the program did not run.
  if (!window->Load()) return 1;
  return application.exec();
}
