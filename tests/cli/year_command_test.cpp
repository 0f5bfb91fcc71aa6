// `ortivo year` against the window's run: the same page bytes, name and folder, the same failures.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <string>

#include "cli/command_line.h"
#include "fake_report_window.h"
#include "files/disk_report_folder.h"
#include "files/file_report_sink.h"
#include "ortivo/club_settings.h"
#include "qt_arguments.h"
#include "report/year_report_run.h"

namespace ortivo {
namespace {

std::string Bytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return "(missing)";
  return file.readAll().toStdString();
}

struct YearCase {
  const char* name;
  const char* day;
  const char* month;
  const char* year;
  Place place;
  const char* summerTime;
  QStringList options;  // the same fields as options
};

void PrintTo(const YearCase& c, std::ostream* os) { *os << c.name; }

const Place Arctic{"70", "00", "N", "0", "00", "E", "0"};
const Place Sydney{"33", "52", "S", "151", "13", "E", "10"};

const YearCase Cases[] = {
    {"OneDay",
     "31",
     "12",
     "2009",
     Moscow,
     "",
     {"--date", "31.12.2009", "--lat", "55:45N", "--lon", "37:37E", "--zone", "3"}},
    {"SummerTimeSwitches",
     "25",
     "3",
     "2008",
     Moscow,
     "",
     {"--date", "25.3.2008", "--lat", "55:45N", "--lon", "37:37E", "--zone", "3"}},
    {"SummerTimeFromTheStart",
     "1",
     "6",
     "2009",
     Moscow,
     "1",
     {"--date", "1.6.2009", "--lat", "55:45N", "--lon", "37:37E", "--zone", "3", "--summer"}},
    {"PolarNightRows",
     "1",
     "11",
     "2009",
     Arctic,
     "",
     {"--date", "1.11.2009", "--lat", "70:00N", "--lon", "0:00E", "--zone", "0"}},
    {"Southern",
     "1",
     "12",
     "2009",
     Sydney,
     "",
     {"--date", "1.12.2009", "--lat", "33:52S", "--lon", "151:13E", "--zone", "10"}},
};

class YearAgainstWindowRun : public ::testing::TestWithParam<YearCase> {
 protected:
  // The window's run into windowFolder; returns the file it wrote.
  QString windowPage(const YearCase& c) {
    FakeReportWindow window(FieldsOf(c.day, c.month, c.year, c.place, c.summerTime));
    DiskReportFolder folder(windowFolder());
    FileReportSink sink;
    YearReportRun run(folder, sink);
    EXPECT_EQ(run.run(window), ReportOutcome::Written);
    const QStringList files = QDir(QString::fromStdString(windowFolder())).entryList(QDir::Files);
    EXPECT_EQ(files.size(), 1);
    return QString::fromStdString(windowFolder()) + files.value(0);
  }
  CommandOutput command(QStringList options) const {
    options.prepend("year");
    options.prepend("ortivo");
    options << "--separator"
            << ",";
    return RunCommandLine(options, {commandFolder(), '.'});
  }
  std::string windowFolder() const { return home.path().toStdString() + "/window/"; }
  std::string commandFolder() const { return home.path().toStdString() + "/Ortivo/"; }

  QTemporaryDir home;
};

TEST_P(YearAgainstWindowRun, SamePageSameNameSameFolder) {
  const QString windowFile = windowPage(GetParam());
  const CommandOutput output = command(GetParam().options);
  ASSERT_EQ(output.status, ExitOk) << output.err;
  const QString commandFile =
      QString::fromStdString(commandFolder()) + QFileInfo(windowFile).fileName();
  EXPECT_EQ(Bytes(commandFile), Bytes(windowFile));
}

TEST_P(YearAgainstWindowRun, NamedFileHoldsTheSamePage) {
  const QString windowFile = windowPage(GetParam());
  const QString named = home.path() + "/named.html";
  const CommandOutput output = command(QStringList(GetParam().options) << "-o" << named);
  ASSERT_EQ(output.status, ExitOk) << output.err;
  EXPECT_EQ(Bytes(named), Bytes(windowFile));
  EXPECT_FALSE(QDir(QString::fromStdString(commandFolder())).exists());
}

INSTANTIATE_TEST_SUITE_P(Cli, YearAgainstWindowRun, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

const QStringList MoscowLastDay = {"ortivo", "year",   "--date",      "31.12.2009",
                                   "--lat",  "55:45N", "--lon",       "37:37E",
                                   "--zone", "3",      "--separator", ","};

std::string GoldenPage() {
  std::string page = Bytes(ORTIVO_REPORT_TEST_DATA "/moscow-2009-12-31.html");
  const std::string defaultHost = "rumbel.example.org";
  page.replace(page.find(defaultHost), defaultHost.size(), ClubHost);
  return page;
}

TEST(YearPage, IsTheGoldenPageAndASecondRunAppendsToIt) {
  QTemporaryDir home;
  const std::string folder = home.path().toStdString() + "/Ortivo/";
  ASSERT_EQ(RunCommandLine(MoscowLastDay, {folder, '.'}).status, ExitOk);
  const QString file = QString::fromStdString(folder) + "ortivo55,75.html";
  EXPECT_EQ(Bytes(file), GoldenPage());

  QStringList refused = MoscowLastDay;
  refused[refused.indexOf("3")] = "9";
  const CommandOutput refusal = RunCommandLine(refused, {folder, '.'});
  EXPECT_EQ(refusal.status, ExitRefused);
  EXPECT_EQ(refusal.err, "Проверьте, правильно ли вы ввели часовой пояс!\n");
  EXPECT_EQ(Bytes(file), GoldenPage());

  ASSERT_EQ(RunCommandLine(MoscowLastDay, {folder, '.'}).status, ExitOk);
  EXPECT_EQ(Bytes(file), GoldenPage() + GoldenPage());
}

// The window's message box text on stderr, a status that is not 0, and the report already in the
// file keeps every byte.
TEST(YearPage, FailuresAreTheWindowsMessages) {
  QTemporaryDir home;
  // A file where the report folder goes.
  const std::string blocked = home.path().toStdString() + "/Ortivo";
  QFile blocker(QString::fromStdString(blocked));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  FakeReportWindow window(FieldsOf("31", "12", "2009", Moscow));
  window.separator = ',';
  DiskReportFolder blockedFolder(blocked + "/");
  FileReportSink sink;
  YearReportRun run(blockedFolder, sink);
  ASSERT_EQ(run.run(window), ReportOutcome::Failed);
  ASSERT_EQ(window.failures.size(), 1u);
  const CommandOutput folderFailure = RunCommandLine(MoscowLastDay, {blocked + "/", '.'});
  EXPECT_EQ(folderFailure.status, ExitFileFailed);
  EXPECT_EQ(folderFailure.err, window.failures.front() + "\n");

  const CommandOutput procFailure =
      RunCommandLine(QStringList(MoscowLastDay) << "-o"
                                                << "/proc/ortivo.html",
                     {"/nowhere/", '.'});
  EXPECT_EQ(procFailure.status, ExitFileFailed);
  EXPECT_EQ(procFailure.err, "Полундра!\nНе удалось открыть файл отчета: /proc/ortivo.html\n");

  // An existing report in a file whose folder then fails for a table: the report stays whole.
  const std::string folder = home.path().toStdString() + "/reports/";
  ASSERT_EQ(RunCommandLine(MoscowLastDay, {folder, '.'}).status, ExitOk);
  const QString file = QString::fromStdString(folder) + "ortivo55,75.html";
  const CommandOutput tableFailure =
      RunCommandLine(QStringList(MoscowLastDay) << "--format"
                                                << "csv"
                                                << "-o"
                                                << "/proc/ortivo.csv",
                     {folder, '.'});
  EXPECT_EQ(tableFailure.status, ExitFileFailed);
  EXPECT_EQ(tableFailure.err, "Не удалось записать файл: /proc/ortivo.csv\n");
  EXPECT_EQ(Bytes(file), GoldenPage());
}

// The picture renders without a display, and paints the night and the day where they are: in a
// winter night the night's colour, in a summer afternoon the day's.
TEST(YearPicture, RendersWithQtSvg) {
  const CommandOutput output =
      RunCommandLine(QStringList{"ortivo", "year", "--date", "1.1.2008", "--lat", "55:45N", "--lon",
                                 "37:37E", "--zone", "3", "--format", "svg"},
                     {"/nowhere/", '.'});
  ASSERT_EQ(output.status, ExitOk) << output.err;
  QSvgRenderer renderer(QByteArray::fromStdString(output.out));
  ASSERT_TRUE(renderer.isValid());
  QImage image(renderer.defaultSize(), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  renderer.render(&painter);
  painter.end();
  const QRectF plot = renderer.boundsOnElement(QStringLiteral("plot"));
  ASSERT_TRUE(plot.isValid());
  const auto at = [&](double day, double hour) {
    return image.pixelColor(static_cast<int>(plot.left() + plot.width() * day / 366),
                            static_cast<int>(plot.bottom() - plot.height() * hour / 24));
  };
  EXPECT_EQ(at(10, 1.5).name().toStdString(), "#0b1d3a");    // 11 January, 1:30: night
  EXPECT_EQ(at(172, 13.5).name().toStdString(), "#f6d365");  // 21 June, 13:30: day
}

}  // namespace
}  // namespace ortivo
