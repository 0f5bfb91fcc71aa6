// Stand-ins for the desktop services: they record what the window asked of them.
#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <chrono>
#include <functional>
#include <vector>

#include "files/disk_report_folder.h"
#include "files/file_report_sink.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/instance_lock.h"
#include "platform/keyboard_layout.h"
#include "platform/services.h"
#include "platform/shortcut_folder.h"
#include "platform/url_opener.h"

namespace ortivo {

class RecordingDialogs : public Dialogs {
 public:
  void showWarning(QWidget*, const QString& text) override { warnings << text; }
  bool askYesNo(QWidget*, const QString& question) override {
    questions << question;
    return answerYes;
  }

  QStringList warnings;
  QStringList questions;
  bool answerYes = false;
};

class FixedClock : public Clock {
 public:
  QDateTime now() const override { return time; }
  QDateTime time{QDate(2009, 12, 15), QTime(12, 34, 56)};
};

class RecordingUrlOpener : public UrlOpener {
 public:
  void open(const QUrl& url, std::function<void()> failed) override {
    opened.push_back(url);
    if (fails) failed();
  }
  std::vector<QUrl> opened;
  bool fails = false;  // as a desktop without a browser
};

class FakeInstanceLock : public InstanceLock {
 public:
  bool tryAcquire() override { return free; }
  bool free = true;
};

class FixedShortcutFolder : public ShortcutFolder {
 public:
  QString path() const override { return folder; }
  QString folder;
};

class CountingKeyboard : public KeyboardLayout {
 public:
  void switchToUsEnglish() override { ++switches; }
  int switches = 0;
};

struct FakeServices {
  RecordingDialogs dialogs;
  FixedClock clock;
  RecordingUrlOpener urlOpener;
  FakeInstanceLock instanceLock;
  FixedShortcutFolder shortcutFolder;
  CountingKeyboard keyboard;
  QLocale regional{QLocale::Russian, QLocale::Russia};
  QTemporaryDir home;  // the report folder is made inside it
  std::string reportFolder = home.path().toStdString() + "/Ortivo/";
  DiskReportFolder reportDisk{reportFolder};
  // The program's report file, with a wait for another writer shorter than the program's.
  FileReportSink reportFile{std::chrono::milliseconds(1000)};
  // A space and Cyrillic letters, which the page's address must percent-encode.
  QString coordinatesPage = QString::fromUtf8("/opt/Морские карты/cities.html");

  Services services() {
    return Services{dialogs,  clock,    urlOpener,  instanceLock, shortcutFolder,
                    keyboard, regional, reportDisk, reportFile,   coordinatesPage};
  }
};

}  // namespace ortivo
