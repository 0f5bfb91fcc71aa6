// The seagull: the year report run from the window, with the window's own fields, pictures and
// status line, into the report folder of the services.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTimer>
#include <chrono>
#include <thread>

#include "window_fixture.h"

namespace ortivo {
namespace {

class ReportCommandTest : public WindowTest {
 protected:
  void clickSeagull() { QTest::mouseClick(child(Picture::ReportButton), Qt::LeftButton); }
  QString reportPath(const char* name) const {
    return QString::fromStdString(fakes.reportFolder) + QString::fromUtf8(name);
  }
  QByteArray report(const char* name) const {
    QFile file(reportPath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  // Something the window's event handling will do between two report days.
  static void duringTheRun(std::function<void()> action) {
    QTimer::singleShot(0, std::move(action));
  }

  static constexpr TypedInput LastDayOf2009 = {"31", "12", "2009", "55", "45", "n",
                                               "37", "37", "e",    "3",  ""};
  static constexpr const char* Completion = "Расчеты закончены и произведена их запись в файл! ";
};

TEST_F(ReportCommandTest, WritesThePageAndShowsTheCompletionThenTheGreeting) {
  type(LastDayOf2009);
  clickSeagull();

  const QByteArray page = report("ortivo55,75.html");
  EXPECT_TRUE(page.startsWith("<html><head>"));
  EXPECT_TRUE(page.contains("<tr><td><h3>31.12.2009</td>"));
  EXPECT_TRUE(page.endsWith("</font></h3></body></html>\r\n"));
  EXPECT_EQ(text(StatusLineLayout()), QString::fromUtf8(Completion));
  EXPECT_TRUE(shown(StatusLineLayout()));
  EXPECT_EQ(text(ResultLine::Rising), "");
  EXPECT_TRUE(shown(Picture::DayBanner));
  EXPECT_TRUE(shown(Picture::ReportButton));
  EXPECT_EQ(field(Field::SummerTime)->text(), "");

  QTimer* greeting = child<QTimer>(GreetingTimerName);
  ASSERT_TRUE(greeting->isActive());
  QMetaObject::invokeMethod(greeting, "timeout");
  EXPECT_EQ(text(StatusLineLayout()), "Желаю удачи!");
  QMetaObject::invokeMethod(greeting, "timeout");
  EXPECT_FALSE(shown(StatusLineLayout()));
  EXPECT_FALSE(greeting->isActive());
}

TEST_F(ReportCommandTest, ComputeAndASecondReportDuringTheRunAreIgnored) {
  type(LastDayOf2009);
  duringTheRun([this] {
    compute();
    clickSeagull();
  });
  clickSeagull();

  EXPECT_EQ(text(ResultLine::Rising), "");  // no rising line of a Compute
  EXPECT_EQ(report("ortivo55,75.html").count("<html>"), 1);
  EXPECT_EQ(text(StatusLineLayout()), QString::fromUtf8(Completion));
}

TEST_F(ReportCommandTest, ClosingTheWindowDuringTheRunClosesItAfterTheFoot) {
  type({"1", "1", "2008", "55", "45", "n", "37", "37", "e", "3", ""});
  bool closedAtOnce = true;
  duringTheRun([this, &closedAtOnce] { closedAtOnce = form->close(); });
  clickSeagull();

  EXPECT_FALSE(closedAtOnce);  // the run went on to its foot
  const QByteArray page = report("ortivo55,75.html");
  EXPECT_TRUE(page.startsWith("<html><head>"));
  EXPECT_EQ(page.count("<tr><td><h3>"), 366);
  EXPECT_TRUE(page.endsWith("</font></h3></body></html>\r\n"));
  EXPECT_FALSE(form->isVisible());  // and then the window closed
}

TEST_F(ReportCommandTest, AFolderThatCannotBeMadeIsSaidInAMessageBox) {
  QFile blocker(QString::fromStdString(fakes.reportFolder).chopped(1));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));  // a file stands where the folder should be
  blocker.close();
  type(LastDayOf2009);
  clickSeagull();

  ASSERT_EQ(fakes.dialogs.warnings.size(), 1);
  EXPECT_TRUE(fakes.dialogs.warnings.front().contains(
      QString::fromStdString(fakes.reportFolder).chopped(1)));
  EXPECT_NE(text(StatusLineLayout()), QString::fromUtf8(Completion));
}

// Another program writing the same report file holds its lock: the window waits for it, and then
// appends its page after the other's, never inside it.
TEST_F(ReportCommandTest, AnotherWriterOfTheReportFileIsWaitedFor) {
  ASSERT_TRUE(QDir().mkdir(QString::fromStdString(fakes.reportFolder)));
  const QByteArray path = QFile::encodeName(reportPath("ortivo55,75.html"));
  const int other = ::open(path.constData(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  ASSERT_GE(other, 0);
  ASSERT_EQ(::flock(other, LOCK_EX), 0);
  ASSERT_EQ(::write(other, "<html>", 6), 6);
  std::thread otherEnds([other] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    (void)!::write(other, "</html>\r\n", 9);
    ::close(other);
  });
  type(LastDayOf2009);
  clickSeagull();
  otherEnds.join();

  const QByteArray page = report("ortivo55,75.html");
  EXPECT_TRUE(page.startsWith("<html></html>\r\n<html><head>")) << page.left(40).toStdString();
  EXPECT_TRUE(page.endsWith("</font></h3></body></html>\r\n"));
  EXPECT_TRUE(fakes.dialogs.warnings.isEmpty());
  EXPECT_EQ(text(StatusLineLayout()), QString::fromUtf8(Completion));
}

TEST_F(ReportCommandTest, AWriterThatKeepsTheLockIsSaidInAMessageBox) {
  ASSERT_TRUE(QDir().mkdir(QString::fromStdString(fakes.reportFolder)));
  const QString path = reportPath("ortivo55,75.html");
  const int other = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT, 0644);
  ASSERT_GE(other, 0);
  ASSERT_EQ(::flock(other, LOCK_EX), 0);
  type(LastDayOf2009);
  clickSeagull();
  ::close(other);

  ASSERT_EQ(fakes.dialogs.warnings.size(), 1);
  EXPECT_EQ(fakes.dialogs.warnings.front(),
            QString::fromUtf8("Полундра!\nНе удалось открыть файл отчета: ") + path);
  EXPECT_EQ(report("ortivo55,75.html"), "");
  EXPECT_NE(text(StatusLineLayout()), QString::fromUtf8(Completion));
}

// A page that links to nothing (a drive no longer mounted), to a circle of links, or a pipe that no
// program reads: the seagull says the file cannot be opened, at once, and the window goes on.
struct UnreachablePage {
  const char* name;
  void (*make)(const QByteArray& page, const QByteArray& other);
};
constexpr UnreachablePage UnreachablePages[] = {
    {"LinkToNothing",
     [](const QByteArray& page, const QByteArray&) {
       ::symlink("/nonexistent/ortivo55,75.html", page.constData());
     }},
    {"CircleOfLinks",
     [](const QByteArray& page, const QByteArray& other) {
       ::symlink(other.constData(), page.constData());
       ::symlink(page.constData(), other.constData());
     }},
    {"PipeWithoutAReader",
     [](const QByteArray& page, const QByteArray&) { ::mkfifo(page.constData(), 0600); }},
};

class UnreachablePageTest : public ReportCommandTest,
                            public ::testing::WithParamInterface<UnreachablePage> {};

TEST_P(UnreachablePageTest, IsSaidInAMessageBoxAndTheWindowGoesOn) {
  ASSERT_TRUE(QDir().mkdir(QString::fromStdString(fakes.reportFolder)));
  const QString path = reportPath("ortivo55,75.html");
  GetParam().make(QFile::encodeName(path), QFile::encodeName(reportPath("loop.html")));
  type(LastDayOf2009);
  clickSeagull();
  ASSERT_EQ(fakes.dialogs.warnings.size(), 1);
  EXPECT_EQ(fakes.dialogs.warnings.front(),
            QString::fromUtf8("Полундра!\nНе удалось открыть файл отчета: ") + path);
  EXPECT_NE(text(StatusLineLayout()), QString::fromUtf8(Completion));
  // The window computes as before.
  compute();
  EXPECT_NE(text(ResultLine::Rising), "");
}

INSTANTIATE_TEST_SUITE_P(Pages, UnreachablePageTest, ::testing::ValuesIn(UnreachablePages),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ortivo
