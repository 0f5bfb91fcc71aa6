// Ending the program with a signal, on a real X server (the test runs under xvfb-run): the window
// takes SIGTERM as a close, and a close during a year report waits for the page's foot.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QMessageBox>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <utility>

#include "caption/caption_frame.h"
#include "fake_services.h"
#include "input/field_rules.h"
#include "platform/message_box_dialogs.h"
#include "platform/services.h"
#include "platform/termination_signals.h"
#include "ui/form1.h"

namespace ortivo {
namespace {

constexpr char RowStart[] = "<tr><td><h3>";
constexpr char RowEnd[] = "</td></tr>\r\n";
constexpr char PageFoot[] = "</table>\r\n\r\n<br><br>";

// Moscow on 1 January 2008, typed into the fields.
void TypeMoscow(Form1& form) {
  const std::pair<Field, const char*> keys[] = {{Field::Day, "1"},
                                                {Field::Month, "1"},
                                                {Field::Year, "2008"},
                                                {Field::LatitudeDegrees, "55"},
                                                {Field::LatitudeMinutes, "45"},
                                                {Field::LatitudeName, "n"},
                                                {Field::LongitudeDegrees, "37"},
                                                {Field::LongitudeMinutes, "37"},
                                                {Field::LongitudeName, "e"},
                                                {Field::Zone, "3"}};
  for (const auto& [field, text] : keys) {
    const QString name = QString::fromUtf8(RuleOf(field).name.data(), RuleOf(field).name.size());
    QTest::keyClicks(form.findChild<QWidget*>(name), QString::fromLatin1(text));
  }
}

// The window in its painted frame, closed by the termination signals as in the program.
struct SignalledWindow {
  explicit SignalledWindow(const Services& services)
      : form(new Form1(services)), frame(form, form->windowTitle(), form->windowIcon()) {
    CloseOnTerminationSignal(termination, frame);
  }
  // Shown on the screen, with Moscow on 1 January 2008 in the fields.
  bool showWithMoscow() {
    if (!termination.isInstalled() || !form->Load() || !QTest::qWaitForWindowExposed(&frame)) {
      return false;
    }
    TypeMoscow(*form);
    return true;
  }
  Form1* form;  // owned by the frame
  CaptionFrame frame;
  TerminationSignals termination;
};

TEST(ShutdownTest, ATerminationSignalDuringAReportClosesTheWindowAfterTheFoot) {
  ASSERT_EQ(QGuiApplication::platformName(), "xcb");
  FakeServices fakes;
  SignalledWindow shown(fakes.services());
  ASSERT_TRUE(shown.showWithMoscow());
  Form1* form = shown.form;
  CaptionFrame& frame = shown.frame;
  TerminationSignals& termination = shown.termination;
  const QString file = QString::fromStdString(fakes.reportFolder) + "ortivo55,75.html";
  qint64 writtenAtSignal = -1;
  QObject::connect(&termination, &TerminationSignals::received,
                   [&] { writtenAtSignal = QFileInfo(file).size(); });
  // Runs in the report's event handling between its first two days.
  QTimer::singleShot(0, [] { std::raise(SIGTERM); });
  form->RunYearReport();

  // The signal came while the page was being made: none of it was in the file yet, since the
  // page goes there whole at its foot.
  EXPECT_EQ(writtenAtSignal, 0);
  QFile written(file);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  const QByteArray page = written.readAll();
  EXPECT_EQ(page.count(RowStart), 366);
  EXPECT_EQ(page.count(RowEnd), 1 + 366);  // the head's last line, and every row
  EXPECT_TRUE(page.contains(QByteArray(RowEnd) + PageFoot));
  EXPECT_TRUE(page.endsWith("</font></h3></body></html>\r\n"));
  EXPECT_FALSE(frame.isVisible());
}

// The report's failure box is the program's real message box: a signal closes it and the window,
// as it closes the window's other boxes.
TEST(ShutdownTest, ATerminationSignalWhileTheReportsFailureIsShownClosesTheBoxAndTheWindow) {
  ASSERT_EQ(QGuiApplication::platformName(), "xcb");
  FakeServices fakes;
  // A file where the report folder goes: the report file cannot be opened.
  QFile blocker(QString::fromStdString(fakes.reportFolder).chopped(1));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  MessageBoxDialogs dialogs{QIcon()};
  const Services services{
      dialogs,        fakes.clock,    fakes.urlOpener,  fakes.instanceLock, fakes.shortcutFolder,
      fakes.keyboard, fakes.regional, fakes.reportDisk, fakes.reportFile,   fakes.coordinatesPage};
  SignalledWindow window(services);
  ASSERT_TRUE(window.showWithMoscow());

  QString shownText;
  QTimer whenShown;
  QObject::connect(&whenShown, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      whenShown.stop();
      shownText = box->text();
      std::raise(SIGTERM);
      // The test's own way out, should the signal leave the box open.
      QTimer::singleShot(10000, box, &QMessageBox::accept);
    }
  });
  whenShown.start(20);
  QElapsedTimer shown;
  shown.start();
  window.form->RunYearReport();
  EXPECT_TRUE(shownText.startsWith(QString::fromUtf8("Полундра!")));
  EXPECT_LT(shown.elapsed(), 5000);
  QTest::qWait(100);
  EXPECT_FALSE(window.frame.isVisible());
}

// The program itself, started as a user starts it.
TEST(ShutdownTest, TheProgramEndsNormallyOnSigterm) {
  QTemporaryDir home;
  QTemporaryDir runtime;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("HOME", home.path());
  environment.insert("XDG_RUNTIME_DIR", runtime.path());
  environment.insert("QT_QPA_PLATFORM", "xcb");
  QProcess program;
  program.setProcessEnvironment(environment);
  program.start(ORTIVO_PROGRAM, {});
  ASSERT_TRUE(program.waitForStarted());
  // The lock file appears once the signals are taken and the window loads.
  const QString lock = QDir(runtime.path()).filePath("ortivo.lock");
  for (int i = 0; i < 200 && !QFile::exists(lock); ++i) QTest::qWait(50);
  ASSERT_TRUE(QFile::exists(lock));
  ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
  ASSERT_TRUE(program.waitForFinished(10000));
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 0);
  EXPECT_FALSE(QFile::exists(lock));  // the lock went with the program
}

// A second start shows its message and ends without a window; its status says it did not run.
TEST(ShutdownTest, ASecondStartEndsWithAFailureStatus) {
  QTemporaryDir home;
  QTemporaryDir runtime;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("HOME", home.path());
  environment.insert("XDG_RUNTIME_DIR", runtime.path());
  environment.insert("QT_QPA_PLATFORM", "xcb");
  QProcess first;
  first.setProcessEnvironment(environment);
  first.start(ORTIVO_PROGRAM, {});
  ASSERT_TRUE(first.waitForStarted());
  const QString lock = QDir(runtime.path()).filePath("ortivo.lock");
  for (int i = 0; i < 200 && !QFile::exists(lock); ++i) QTest::qWait(50);
  ASSERT_TRUE(QFile::exists(lock));

  QProcess second;
  second.setProcessEnvironment(environment);
  second.start(ORTIVO_PROGRAM, {});
  ASSERT_TRUE(second.waitForStarted());
  // Its message box waits for the user; a termination signal closes it as OK would.
  EXPECT_FALSE(second.waitForFinished(1000));
  ::kill(static_cast<pid_t>(second.processId()), SIGTERM);
  ASSERT_TRUE(second.waitForFinished(10000));
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 1);

  ::kill(static_cast<pid_t>(first.processId()), SIGTERM);
  ASSERT_TRUE(first.waitForFinished(10000));
  EXPECT_EQ(first.exitCode(), 0);
}

TEST(ShutdownTest, ASignalBeforeTheWindowIsShownEndsTheMessageAndTheProgram) {
  TerminationSignals termination;
  QWidget neverShown;
  CloseOnTerminationSignal(termination, neverShown);
  QMessageBox box(QMessageBox::Warning, "ortivo", QString::fromUtf8("Программа уже на борту!"));
  QTimer::singleShot(0, [] { std::raise(SIGTERM); });
  QTimer::singleShot(10000, &box, &QMessageBox::accept);  // the test's own way out
  QElapsedTimer shown;
  shown.start();
  box.exec();
  EXPECT_LT(shown.elapsed(), 5000);
}

}  // namespace
}  // namespace ortivo
