// The year report run into the desktop's folder and file: the bytes of the page, and what the file
// holds when the run cannot write or the program is ended in the middle of it.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <string>

#include "fake_report_window.h"
#include "files/disk_report_folder.h"
#include "files/file_report_sink.h"
#include "ortivo/club_settings.h"
#include "report/year_report_run.h"

namespace ortivo {
namespace {

constexpr char WaitText[] = "Подождите, пожалуйста! Ведутся расчеты и запись в файл!";
constexpr char RowStart[] = "<tr><td><h3>";

QByteArray ReadBytes(const std::string& path) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) return "(missing)";
  return file.readAll();
}

class ReportFileTest : public ::testing::Test {
 protected:
  std::string folderPath() const { return dir.path().toStdString() + "/Ortivo/"; }
  std::string moscowFile() const { return folderPath() + "ortivo55,75.html"; }
  ReportOutcome run(FakeReportWindow& window) {
    DiskReportFolder folder(folderPath());
    YearReportRun reportRun(folder, sink);
    return reportRun.run(window);
  }

  QTemporaryDir dir;
  FileReportSink sink;
};

// Expected values: a snapshot of the program's own output (tests/data/report/README.md says how it
// was checked); they guard against change only.
TEST_F(ReportFileTest, OneDayPageMatchesTheGoldenFileByteForByte) {
  FakeReportWindow window(FieldsOf("31", "12", "2009", Moscow));
  ASSERT_EQ(run(window), ReportOutcome::Written);

  QFile golden(ORTIVO_REPORT_TEST_DATA "/moscow-2009-12-31.html");
  ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
  QByteArray expected = golden.readAll();
  // The golden page carries the default host of the club's site; the build may name another.
  expected.replace(
      "http://rumbel.example.org/favicon.ico",
      QByteArray("http://") + QByteArray(ClubHost.data(), ClubHost.size()) + "/favicon.ico");
  EXPECT_EQ(ReadBytes(moscowFile()), expected);
}

TEST_F(ReportFileTest, AnExistingFileKeepsItsContent) {
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folderPath())));
  QFile existing(QString::fromStdString(moscowFile()));
  ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
  existing.write("earlier page\r\n");
  existing.close();
  FakeReportWindow window(FieldsOf("31", "12", "2009", Moscow));
  ASSERT_EQ(run(window), ReportOutcome::Written);
  EXPECT_TRUE(ReadBytes(moscowFile()).startsWith("earlier page\r\n<html><head>"));
}

// What the window shows after a failed run: the message, no completion text, no greeting.
void ExpectFailureShown(const FakeReportWindow& window, const std::string& message) {
  EXPECT_EQ(window.failures, (std::vector<std::string>{"Полундра!\n" + message}));
  EXPECT_EQ(window.statusLines, (std::vector<std::string>{WaitText}));
  EXPECT_FALSE(window.statusVisible);
  EXPECT_EQ(window.greetings, 0);
  EXPECT_EQ(window.daysStarted, 0);
}

TEST_F(ReportFileTest, AFolderThatCannotBeCreatedStopsTheRunWithAMessage) {
  for (const char* blocked : {"/Ortivo/", "/parent/Ortivo/"}) {
    QTemporaryDir caseDir;
    QFile blocker(caseDir.filePath(QString::fromLatin1(blocked).section('/', 1, 1)));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));  // a file stands in the way
    blocker.close();
    DiskReportFolder folder(caseDir.path().toStdString() + blocked);
    YearReportRun reportRun(folder, sink);
    FakeReportWindow window(FieldsOf("31", "12", "2009", Moscow));
    EXPECT_EQ(reportRun.run(window), ReportOutcome::Failed) << blocked;
    ExpectFailureShown(window, "Не удалось создать папку для отчета: " + folder.path());
  }
}

TEST_F(ReportFileTest, AFolderOrANamedPipeInTheFilesPlaceIsRefusedWithAMessage) {
  for (const bool pipe : {false, true}) {
    QTemporaryDir caseDir;
    const std::string folderPath = caseDir.path().toStdString() + "/";
    const std::string file = folderPath + "ortivo55,75.html";
    if (pipe) {
      ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);  // opened for writing, it would wait for a reader
    } else {
      ASSERT_TRUE(QDir().mkpath(QString::fromStdString(file)));
    }
    DiskReportFolder folder(folderPath);
    YearReportRun reportRun(folder, sink);
    FakeReportWindow window(FieldsOf("31", "12", "2009", Moscow));
    EXPECT_EQ(reportRun.run(window), ReportOutcome::Failed) << pipe;
    ExpectFailureShown(window, "Не удалось открыть файл отчета: " + file);
  }
}

// A full home (here a file-size limit of nothing, as root can be given): the run says the page
// could not be written and leaves no empty file where the page would have gone.
TEST_F(ReportFileTest, AFullHomeLeavesNoEmptyReportFile) {
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit none = saved;
  none.rlim_cur = 0;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &none), 0);
  FakeReportWindow window(FieldsOf("1", "12", "2009", Moscow));
  const ReportOutcome outcome = run(window);
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous);
  EXPECT_EQ(outcome, ReportOutcome::Failed);
  EXPECT_EQ(
      window.failures,
      (std::vector<std::string>{"Полундра!\nНе удалось записать отчет в файл: " + moscowFile()}));
  const QDir folder(QString::fromStdString(folderPath()));
  EXPECT_TRUE(folder.exists());
  EXPECT_TRUE(folder.isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
      << folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
             .join(' ')
             .toStdString();
}

// Whatever ends the program between two days, the file holds the pages it had and nothing of the
// unfinished one: the page waits in memory until its foot, and then goes in one write.
TEST_F(ReportFileTest, AProgramKilledDuringTheRunLeavesNoPartOfItsPage) {
  // The child is a fork of this test, so that it writes into this test's folder.
  GTEST_FLAG_SET(death_test_style, "fast");
  constexpr int KilledOnDay = 40;
  FakeReportWindow first(FieldsOf("31", "12", "2009", Moscow));
  ASSERT_EQ(run(first), ReportOutcome::Written);
  const QByteArray before = ReadBytes(moscowFile());
  EXPECT_EXIT(
      {
        FakeReportWindow window(FieldsOf("1", "1", "2008", Moscow));
        window.onEvents = [&window] {
          if (window.daysStarted == KilledOnDay) std::raise(SIGKILL);
        };
        run(window);
      },
      ::testing::KilledBySignal(SIGKILL), "");
  EXPECT_EQ(ReadBytes(moscowFile()), before);
  EXPECT_EQ(before.count(RowStart), 1);
}

}  // namespace
}  // namespace ortivo
