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
#include "files/windows_1251.h"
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
  // The window's own message, and the system's reason, which its message box leaves out.
  EXPECT_EQ(folderFailure.err, window.failures.front() + " (Это не каталог)\n");

  const CommandOutput procFailure =
      RunCommandLine(QStringList(MoscowLastDay) << "-o"
                                                << "/proc/ortivo.html",
                     {"/nowhere/", '.'});
  EXPECT_EQ(procFailure.status, ExitFileFailed);
  EXPECT_EQ(procFailure.err,
            "Полундра!\nНе удалось открыть файл отчета: /proc/ortivo.html (Нет такого файла или "
            "каталога)\n");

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
  EXPECT_EQ(tableFailure.err,
            "Не удалось записать файл: /proc/ortivo.csv (Нет такого файла или каталога)\n");
  EXPECT_EQ(Bytes(file), GoldenPage());
}

// The picture's bands of the days from first on, one a line.
std::string BandsFrom(const std::string& svg, const std::string& first) {
  std::string bands;
  std::size_t start = 0;
  while (start < svg.size()) {
    const std::size_t end = svg.find('\n', start);
    const std::string line = svg.substr(start, end - start);
    const std::size_t date = line.find("data-date=\"");
    if (date != std::string::npos && line.substr(date + 11, first.size()) >= first)
      bands += line + "\n";
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return bands;
}

// From the last Sunday of October 2009, the 25th, the window's rule is in winter time: a run that
// starts in summer time has, from that day on, the rows, lines and bands of a run that starts
// without it, in every format (15 December rises at 8:53, not 9:53).
TEST(YearSummerTime, October2009EndsOnThe25thInEveryFormat) {
  const QStringList october{"ortivo", "year",   "--date", "1.10.2009", "--lat", "55:45N",
                            "--lon",  "37:37E", "--zone", "3",         "-o",    "-"};
  const auto from25th = [](const std::string& text, const std::string& first) {
    const std::size_t at = text.find(first);
    return at == std::string::npos ? "(no " + first + ")" : text.substr(at);
  };
  struct Format {
    QStringList options;
    std::string first25th;  // where the 25th begins in the output
    std::string december;   // a piece of 15 December's rising
  };
  const Format formats[] = {
      {{}, "<tr><td><h3>25.10.2009</td>", "<tr><td><h3>15.12.2009</td><td><h3>8 ч 53 м </td>"},
      {{"--format", "csv"}, "2009-10-25,", "2009-12-15,ordinary,3,08:53,"},
      {{"--format", "svg"}, "data-date=\"2009-10-25\"", "data-date=\"2009-12-15\""},
  };
  for (const Format& format : formats) {
    const CommandOutput summer =
        RunCommandLine(QStringList(october) << "--summer" << format.options, {"/nowhere/", ','});
    const CommandOutput winter =
        RunCommandLine(QStringList(october) << format.options, {"/nowhere/", ','});
    ASSERT_EQ(summer.status, ExitOk) << summer.err;
    ASSERT_EQ(winter.status, ExitOk) << winter.err;
    const std::string name = format.options.join(' ').toStdString();
    std::string expected = from25th(winter.out, format.first25th);
    std::string got = from25th(summer.out, format.first25th);
    if (format.options.isEmpty()) {  // the page's rows, its head naming the start apart
      expected = expected.substr(0, expected.find("</table>"));
      got = got.substr(0, got.find("</table>"));
    } else if (format.options.contains("svg")) {  // a layer of bands after another: the days on
      expected = BandsFrom(winter.out, "2009-10-25");
      got = BandsFrom(summer.out, "2009-10-25");
    }
    EXPECT_EQ(got, expected) << name;
    std::string december;  // the page is Windows-1251, the other formats UTF-8
    if (format.options.isEmpty()) {
      ASSERT_TRUE(AppendWindows1251(format.december, december));
    } else {
      december = format.december;
    }
    EXPECT_NE(got.find(december), std::string::npos) << name;
    EXPECT_NE(summer.out, winter.out) << name;  // the days before the 25th are in summer time
  }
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
