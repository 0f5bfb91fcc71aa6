#include "report/year_report_run.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/calendar.h"
#include "engine/day_kind.h"
#include "fake_report_window.h"
#include "report/page_writer.h"

namespace ortivo {
namespace {

constexpr char WaitText[] = "Подождите, пожалуйста! Ведутся расчеты и запись в файл!";
constexpr char CompletionText[] = "Расчеты закончены и произведена их запись в файл! ";

const Place Arctic{"70", "00", "N", "0", "00", "E", "0"};
const Place Antarctic{"70", "00", "S", "0", "00", "E", "0"};

std::string PageText(const ReportLines& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

std::vector<std::string> FirstRowLines(const std::string& page) {
  std::vector<std::string> rows;
  const std::string rowStart = "<tr><td><h3>";
  for (std::size_t at = page.find(rowStart); at != std::string::npos;
       at = page.find(rowStart, at + 1)) {
    rows.push_back(page.substr(at, page.find("\r\n", at) - at));
  }
  return rows;
}

std::vector<std::string> RowDates(const std::string& page) {
  std::vector<std::string> dates;
  for (const std::string& row : FirstRowLines(page))
    dates.push_back(row.substr(12, row.find("</td>") - 12));
  return dates;
}

// Consecutive dates of the civil calendar, written as the rows write them.
std::vector<std::string> CivilDates(int year, unsigned month, unsigned day, int count) {
  using namespace std::chrono;
  std::vector<std::string> dates;
  const sys_days first{std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}};
  for (int i = 0; i < count; ++i) {
    const year_month_day date{first + days{i}};
    char text[16];
    std::snprintf(text, sizeof text, "%02u.%02u.%d", static_cast<unsigned>(date.day()),
                  static_cast<unsigned>(date.month()), static_cast<int>(date.year()));
    dates.push_back(text);
  }
  return dates;
}

// The values of one computation built by hand, not through the field reading.
ObserverInput InputOf(double latitude, double longitude, std::int16_t zone, double clockOffset) {
  ObserverInput input;
  input.latitude = latitude;
  input.longitude = longitude;
  input.longitudeHours = longitude / 15;
  input.zone = zone;
  input.clockOffset = clockOffset;
  input.twilightAltitude = -6;
  return input;
}

const double MoscowLatitude = 55 + 45 / 60.0;
const double MoscowLongitude = 37 + 37 / 60.0;

// Expected rows come from the engine itself: the tests that use them check the run's stepping
// through the days and its use of the fields, not the numbers.
// A day's row computed from its own calendar date, independently of the run's Julian-date steps.
ReportLines ExpectedRow(const ObserverInput& input, int day, int month, double year) {
  const DayNumbers numbers =
      ComputeDayNumbers(static_cast<std::int16_t>(day), static_cast<std::int16_t>(month), year)
          .value();
  return WriteReportRow({static_cast<double>(day), static_cast<double>(month), year},
                        ComputeDay(input, numbers, ReportDayRules), ',');
}

class YearReportRunTest : public ::testing::Test {
 protected:
  std::string folder() const { return reportFolder.folder; }
  std::string moscowFile() const { return folder() + "ortivo55,75.html"; }
  ReportOutcome runInFile(FakeReportWindow& window) {
    YearReportRun run(reportFolder, sink);
    return run.run(window);
  }
  std::string ReadPage(const std::string& path) const { return sink.page(path); }

  FakeReportFolder reportFolder;
  MemorySink sink;
};

TEST_F(YearReportRunTest, OneDayPageHoldsTheDayAsComputedAlone) {
  FakeReportWindow window(FieldsOf("31", "12", "2009", Moscow));
  ASSERT_EQ(runInFile(window), ReportOutcome::Written);
  ReportLines expected = WriteReportHead({31, 12, 2009, 55, 45, "N", 37, 37, "E"}, ',');
  for (const std::string& line :
       ExpectedRow(InputOf(MoscowLatitude, MoscowLongitude, 3, 3), 31, 12, 2009)) {
    expected.push_back(line);
  }
  for (const std::string& line : WriteReportFoot()) expected.push_back(line);
  EXPECT_EQ(ReadPage(moscowFile()), PageText(expected));
}

TEST_F(YearReportRunTest, AFinishedRunShowsCompletionEmptiesSummerTimeAndGreets) {
  FakeReportWindow window(FieldsOf("31", "12", "2009", Moscow, "1"));
  ASSERT_EQ(runInFile(window), ReportOutcome::Written);
  EXPECT_EQ(window.firstLine, "");
  EXPECT_EQ(window.statusLines, (std::vector<std::string>{WaitText, CompletionText}));
  EXPECT_TRUE(window.statusVisible);
  EXPECT_EQ(window.summerTimeWrites, (std::vector<SummerTimeWrite>{{1, ""}}));
  EXPECT_EQ(window.greetings, 1);
  EXPECT_TRUE(window.failures.empty());
  EXPECT_TRUE(window.pictures[Picture::DayBanner]);
  EXPECT_TRUE(window.pictures[Picture::ReportButton]);
  EXPECT_FALSE(window.pictures[Picture::ReportInactive]);
}

TEST_F(YearReportRunTest, EmptyMinutesAreCompletedAndShownAsZero) {
  FakeReportWindow window(FieldsOf("31", "12", "2009", {"60", "", "N", "30", "", "W", "-2"}));
  ASSERT_EQ(runInFile(window), ReportOutcome::Written);
  EXPECT_EQ(window.text(Field::LatitudeMinutes), "00");
  EXPECT_EQ(window.text(Field::LongitudeMinutes), "00");
  const std::string page = ReadPage(folder() + "ortivo60.html");
  EXPECT_NE(page.find("<br><br>Широта 60 град. 0 мин.  N\r\n<br>Долгота 30 град. 0 мин.  W\r\n"),
            std::string::npos);
}

struct SpanCase {
  const char* name;
  const char* day;
  const char* month;
  const char* year;
  std::vector<std::string> dates;  // the dates of the rows, in order
};

TEST_F(YearReportRunTest, RowsRunDayByDayToTheLastDayNumber) {
  const SpanCase cases[] = {
      {"31 December", "31", "12", "2009", CivilDates(2009, 12, 31, 1)},
      {"1 January", "1", "1", "2009", CivilDates(2009, 1, 1, 365)},
      {"1 January of a leap year", "1", "1", "2008", CivilDates(2008, 1, 1, 366)},
      {"29 February", "29", "2", "2008", CivilDates(2008, 2, 29, 307)},
      // 2100 counts as a leap year for the day number but has no 29 February.
      {"2100 from January", "1", "1", "2100", CivilDates(2100, 1, 1, 366)},
      {"2100 from March", "1", "3", "2100", CivilDates(2100, 3, 1, 306)},
  };
  for (const SpanCase& c : cases) {
    FakeReportFolder caseFolder;
    MemorySink caseSink;
    YearReportRun run(caseFolder, caseSink);
    FakeReportWindow window(FieldsOf(c.day, c.month, c.year, Moscow));
    ASSERT_EQ(run.run(window), ReportOutcome::Written) << c.name;
    const std::string page = caseSink.page(caseFolder.folder + "ortivo55,75.html");
    EXPECT_EQ(RowDates(page), c.dates) << c.name;
    EXPECT_EQ(page.substr(page.size() - PageText(WriteReportFoot()).size()),
              PageText(WriteReportFoot()))
        << c.name;
    EXPECT_EQ(window.daysStarted, static_cast<int>(c.dates.size())) << c.name;
  }
}

TEST_F(YearReportRunTest, Year2008SwitchesSummerTimeOnInMarchAndOffInOctober) {
  FakeReportWindow window(FieldsOf("1", "1", "2008", Moscow));
  ASSERT_EQ(runInFile(window), ReportOutcome::Written);
  // 30 March is day 90 and 26 October day 300 of 2008, both Sundays.
  EXPECT_EQ(window.summerTimeWrites,
            (std::vector<SummerTimeWrite>{{90, "1"}, {300, "0"}, {366, ""}}));

  ReportLines expected = WriteReportHead({1, 1, 2008, 55, 45, "N", 37, 37, "E"}, ',');
  for (const std::string& date : CivilDates(2008, 1, 1, 366)) {
    const int day = std::stoi(date.substr(0, 2));
    const int month = std::stoi(date.substr(3, 2));
    const bool summer =
        (month == 3 && day >= 30) || (month > 3 && month < 10) || (month == 10 && day < 26);
    ObserverInput input = InputOf(MoscowLatitude, MoscowLongitude, 3, summer ? 4 : 3);
    input.day = 1, input.month = 1, input.year = 2008;
    for (const std::string& line : ExpectedRow(input, day, month, 2008)) expected.push_back(line);
  }
  for (const std::string& line : WriteReportFoot()) expected.push_back(line);
  EXPECT_EQ(ReadPage(moscowFile()), PageText(expected));
}

TEST_F(YearReportRunTest, Year2007SwitchesOnInMarchOnItsLastSundayThe25th) {
  FakeReportWindow window(FieldsOf("1", "1", "2007", Moscow));
  ASSERT_EQ(runInFile(window), ReportOutcome::Written);
  // 25 March 2007 is day 84, 28 October 2007 day 301.
  EXPECT_EQ(window.summerTimeWrites,
            (std::vector<SummerTimeWrite>{{84, "1"}, {301, "0"}, {365, ""}}));
}

// The last Sunday of October 2009 is the 25th: from then on the rows are in winter time, so
// 15 December rises at 8 h 53 min as the day computed alone at zone 3 does, not at 9 h 53 min.
TEST_F(YearReportRunTest, October2009EndsSummerTimeOnThe25th) {
  FakeReportWindow window(FieldsOf("1", "10", "2009", Moscow, "1"));
  ASSERT_EQ(runInFile(window), ReportOutcome::Written);
  // 25 October 2009 is the 25th day of the run.
  EXPECT_EQ(window.summerTimeWrites, (std::vector<SummerTimeWrite>{{25, "0"}, {92, ""}}));
  const std::string page = ReadPage(moscowFile());
  const ObserverInput winter = InputOf(MoscowLatitude, MoscowLongitude, 3, 3);
  const ObserverInput summer = InputOf(MoscowLatitude, MoscowLongitude, 3, 4);
  EXPECT_NE(page.find(PageText(ExpectedRow(summer, 24, 10, 2009))), std::string::npos);
  EXPECT_NE(page.find(PageText(ExpectedRow(winter, 25, 10, 2009))), std::string::npos);
  const std::string december = PageText(ExpectedRow(winter, 15, 12, 2009));
  EXPECT_NE(december.find("<h3>8 ч 53 м </td>"), std::string::npos) << december;
  EXPECT_NE(page.find(december), std::string::npos);
}

TEST_F(YearReportRunTest, SummerTimeTypedBeforeTheRunHoldsUntilASwitch) {
  FakeReportWindow window(FieldsOf("30", "12", "2008", Moscow, "1"));
  ASSERT_EQ(runInFile(window), ReportOutcome::Written);
  const ObserverInput summer = InputOf(MoscowLatitude, MoscowLongitude, 3, 4);
  ReportLines expected = WriteReportHead({30, 12, 2008, 55, 45, "N", 37, 37, "E"}, ',');
  for (int day : {30, 31}) {
    for (const std::string& line : ExpectedRow(summer, day, 12, 2008)) expected.push_back(line);
  }
  for (const std::string& line : WriteReportFoot()) expected.push_back(line);
  EXPECT_EQ(ReadPage(moscowFile()), PageText(expected));
}

TEST_F(YearReportRunTest, ArcticNovemberTurnsIntoPolarNightUpToTheYearsEnd) {
  FakeReportWindow window(FieldsOf("1", "11", "2009", Arctic));
  ASSERT_EQ(runInFile(window), ReportOutcome::Written);
  const std::string page = ReadPage(folder() + "ortivo70.html");
  const std::vector<std::string> rows = FirstRowLines(page);
  ASSERT_EQ(rows.size(), 61u);

  std::size_t firstPolar = 0;
  while (firstPolar < rows.size() &&
         rows[firstPolar].find("Солнце не восходит") == std::string::npos) {
    ++firstPolar;
  }
  // Ordinary rows in the first three weeks of November, polar night from late November on.
  EXPECT_GE(firstPolar, 20u);
  EXPECT_LE(firstPolar, 29u);
  for (std::size_t i = firstPolar; i < rows.size(); ++i) {
    EXPECT_NE(rows[i].find("Солнце не восходит"), std::string::npos) << i;
  }
  for (std::size_t i = 0; i < firstPolar; ++i)
    EXPECT_NE(rows[i].find(" ч "), std::string::npos) << i;

  const ObserverInput arctic = InputOf(70, 0, 0, 0);
  EXPECT_NE(page.find(PageText(ExpectedRow(arctic, 31, 12, 2009)) + PageText(WriteReportFoot())),
            std::string::npos);
}

TEST_F(YearReportRunTest, AntarcticSummerDayHasTheRowWithoutSetting) {
  const ObserverInput antarctic = InputOf(-70, 0, 0, 0);
  ASSERT_EQ(ComputeDay(antarctic, ComputeDayNumbers(31, 12, 2009).value(), ReportDayRules).kind,
            DayKind::PolarDay);
  FakeReportWindow window(FieldsOf("31", "12", "2009", Antarctic));
  ASSERT_EQ(runInFile(window), ReportOutcome::Written);
  const std::string page = ReadPage(folder() + "ortivo-70.html");
  const std::string row = PageText(ExpectedRow(antarctic, 31, 12, 2009));
  EXPECT_NE(
      row.find("<tr><td><h3>31.12.2009</td><td><h3> - </td><td><h3>Солнце не заходит</td>\r\n"),
      std::string::npos);
  EXPECT_NE(page.find(row), std::string::npos);
}

// Expected values: the documented azimuth of 33° 52' S on 15 December 2009, counted from the north
// point as in the north, not taken from the program's output.
TEST_F(YearReportRunTest, SouthernRowCountsTheAzimuthFromTheNorthPoint) {
  FakeReportWindow window(FieldsOf("15", "12", "2009", {"33", "52", "S", "151", "12", "E", "10"}));
  ASSERT_EQ(runInFile(window), ReportOutcome::Written);
  const std::string page = ReadPage(folder() + "ortivo-33,87.html");
  EXPECT_NE(page.find("<td><h3 align=center>N 118,41 E</td></tr>\r\n"), std::string::npos) << page;
  EXPECT_EQ(page.find(">S 1"), std::string::npos);
}

TEST_F(YearReportRunTest, TwoRunsAppendTwoCompletePages) {
  FakeReportWindow first(FieldsOf("31", "12", "2009", Moscow));
  ASSERT_EQ(runInFile(first), ReportOutcome::Written);
  const std::string onePage = ReadPage(moscowFile());
  FakeReportWindow second(FieldsOf("31", "12", "2009", Moscow));
  ASSERT_EQ(runInFile(second), ReportOutcome::Written);
  EXPECT_EQ(ReadPage(moscowFile()), onePage + onePage);
}

TEST_F(YearReportRunTest, TheFolderIsCreatedOnlyWhenItIsMissing) {
  for (const bool present : {false, true}) {
    FakeReportFolder caseFolder;
    caseFolder.present = present;
    MemorySink caseSink;
    YearReportRun run(caseFolder, caseSink);
    FakeReportWindow window(FieldsOf("31", "12", "2009", Moscow));
    ASSERT_EQ(run.run(window), ReportOutcome::Written) << present;
    EXPECT_EQ(caseFolder.lookUps, 1) << present;
    EXPECT_EQ(caseFolder.creations, present ? 0 : 1) << present;
    EXPECT_EQ(caseSink.openedPaths,
              std::vector<std::string>{caseFolder.folder + "ortivo55,75.html"});
  }
}

TEST_F(YearReportRunTest, OnlyTheLatitudeNamesTheFile) {
  const std::vector<FieldTexts> runs = {
      FieldsOf("31", "12", "2009", Moscow),
      FieldsOf("30", "12", "2008", {"55", "45", "N", "30", "18", "E", "2"}),
      FieldsOf("31", "12", "2009", {"55", "46", "N", "37", "37", "E", "3"}),
      FieldsOf("31", "12", "2009", {"59", "56", "N", "30", "18", "E", "3"}),
      FieldsOf("31", "12", "2009", {"33", "52", "S", "151", "13", "E", "10"}),
  };
  for (const FieldTexts& texts : runs) {
    FakeReportWindow window(texts);
    ASSERT_EQ(runInFile(window), ReportOutcome::Written);
  }
  std::vector<std::string> names;
  for (const auto& [path, text] : sink.files) names.push_back(path.substr(folder().size()));
  EXPECT_EQ(names, (std::vector<std::string>{"ortivo-33,87.html", "ortivo55,75.html",
                                             "ortivo55,77.html", "ortivo59,93.html"}));
}

TEST_F(YearReportRunTest, FileNameAndPageTakeTheWindowsDecimalSeparator) {
  FakeReportWindow window(FieldsOf("31", "12", "2009", Moscow));
  window.separator = '.';
  ASSERT_EQ(runInFile(window), ReportOutcome::Written);
  const std::string page = ReadPage(folder() + "ortivo55.75.html");
  ASSERT_NE(page, "(missing)");
  EXPECT_EQ(page.find(','), std::string::npos);
}

TEST_F(YearReportRunTest, TwentyNinthOfFebruaryIn2009IsRefusedBeforeAnythingIsTouched) {
  FakeReportWindow window(FieldsOf("29", "2", "2009", Moscow));
  EXPECT_EQ(runInFile(window), ReportOutcome::Refused);
  EXPECT_EQ(window.firstLine, "Год не високосный, 28 дней в феврале!");
  EXPECT_TRUE(window.statusLines.empty());
  EXPECT_TRUE(sink.openedPaths.empty());
  EXPECT_EQ(reportFolder.lookUps + reportFolder.creations, 0);
  EXPECT_EQ(window.daysStarted, 0);
  EXPECT_TRUE(window.summerTimeWrites.empty());
}

TEST_F(YearReportRunTest, AValidationMessageEndsTheRunBeforeTheFolder) {
  FakeReportWindow window(FieldsOf("31", "12", "2009", {"", "45", "N", "37", "37", "E", "3"}));
  EXPECT_EQ(runInFile(window), ReportOutcome::Refused);
  EXPECT_EQ(window.firstLine, "Вы не ввели широту!");
  EXPECT_TRUE(window.statusLines.empty());
  EXPECT_TRUE(sink.openedPaths.empty());
  EXPECT_EQ(reportFolder.lookUps + reportFolder.creations, 0);
}

// What the window shows after a failed run: the message, no completion text, no greeting.
void ExpectFailureShown(const FakeReportWindow& window, const std::string& message) {
  EXPECT_EQ(window.failures, (std::vector<std::string>{"Полундра!\n" + message}));
  EXPECT_EQ(window.statusLines, (std::vector<std::string>{WaitText}));
  EXPECT_FALSE(window.statusVisible);
  EXPECT_EQ(window.greetings, 0);
}

TEST_F(YearReportRunTest, AFolderThatCannotBeCreatedStopsTheRunWithAMessage) {
  reportFolder.failCreate = true;
  FakeReportWindow window(FieldsOf("31", "12", "2009", Moscow));
  EXPECT_EQ(runInFile(window), ReportOutcome::Failed);
  ExpectFailureShown(window, "Не удалось создать папку для отчета: " + folder());
  EXPECT_EQ(reportFolder.creations, 1);
  EXPECT_TRUE(sink.openedPaths.empty());
  EXPECT_EQ(window.daysStarted, 0);
}

struct SinkFailureCase {
  const char* name;
  bool failOpen;
  int failAtPiece;
  bool failClose;
  const char* message;
  int daysStarted;  // days begun before the run stopped
};

TEST_F(YearReportRunTest, AFailingWriterStopsTheRunClosesTheFileAndSaysSo) {
  // December 2009: the head, 31 rows and the foot, one piece each.
  const SinkFailureCase cases[] = {
      {"open", true, 0, false, "Не удалось открыть файл отчета: ", 0},
      {"head", false, 1, false, "Не удалось записать отчет в файл: ", 0},
      {"fifth row", false, 1 + 5, false, "Не удалось записать отчет в файл: ", 5},
      {"foot", false, 1 + 31 + 1, false, "Не удалось записать отчет в файл: ", 31},
      {"closing", false, 0, true, "Не удалось записать отчет в файл: ", 31},
  };
  for (const SinkFailureCase& c : cases) {
    MemorySink sink;
    sink.failOpen = c.failOpen;
    sink.failAtPiece = c.failAtPiece;
    sink.failClose = c.failClose;
    YearReportRun run(reportFolder, sink);
    FakeReportWindow window(FieldsOf("1", "12", "2009", Moscow));
    EXPECT_EQ(run.run(window), ReportOutcome::Failed) << c.name;
    ExpectFailureShown(window, c.message + moscowFile());
    EXPECT_FALSE(sink.isOpen) << c.name;
    EXPECT_EQ(window.daysStarted, c.daysStarted) << c.name;
    EXPECT_FALSE(run.running()) << c.name;
  }
}

TEST_F(YearReportRunTest, EachRowGoesToTheFileAsOnePiece) {
  FakeReportWindow window(FieldsOf("1", "11", "2009", Arctic));
  std::vector<std::string> written;  // the page as it stands at the start of each day
  window.onEvents = [&] { written.push_back(sink.page(folder() + "ortivo70.html")); };
  ASSERT_EQ(runInFile(window), ReportOutcome::Written);
  // The head, 61 rows of November and December (ordinary and polar), the foot.
  EXPECT_EQ(sink.pieces, 1 + 61 + 1);
  ASSERT_EQ(written.size(), 61u);
  for (std::size_t day = 1; day < written.size(); ++day) {
    const std::string row = written[day].substr(written[day - 1].size());
    EXPECT_EQ(row.rfind("<tr><td><h3>", 0), 0u) << day;
    EXPECT_EQ(row.substr(row.size() - 12), "</td></tr>\r\n") << day;
  }
}

TEST_F(YearReportRunTest, ASecondReportDuringARunIsIgnored) {
  YearReportRun run(reportFolder, sink);
  FakeReportWindow window(FieldsOf("29", "12", "2009", Moscow));
  std::vector<ReportOutcome> inner;
  std::vector<bool> runningBetweenDays;
  window.onEvents = [&] {
    runningBetweenDays.push_back(run.running());
    FakeReportWindow other(FieldsOf("31", "12", "2009", {"10", "00", "N", "0", "00", "E", "0"}));
    inner.push_back(run.run(other));
    inner.push_back(run.run(window));
  };
  EXPECT_FALSE(run.running());
  EXPECT_EQ(run.run(window), ReportOutcome::Written);
  EXPECT_FALSE(run.running());
  EXPECT_EQ(runningBetweenDays, (std::vector<bool>{true, true, true}));
  EXPECT_EQ(inner, std::vector<ReportOutcome>(6, ReportOutcome::Ignored));
  EXPECT_EQ(RowDates(ReadPage(moscowFile())), CivilDates(2009, 12, 29, 3));
  EXPECT_EQ(sink.page(folder() + "ortivo10.html"), "(missing)");
}

TEST_F(YearReportRunTest, FieldsChangedDuringTheRunDoNotChangeIt) {
  FakeReportWindow window(FieldsOf("30", "12", "2009", Moscow));
  window.onEvents = [&] {
    window.text(Field::LatitudeDegrees) = "10";
    window.text(Field::Zone) = "0";
    window.text(Field::LatitudeName) = "S";
    window.text(Field::SummerTime) = "1";  // the field only mirrors the run's switches
  };
  ASSERT_EQ(runInFile(window), ReportOutcome::Written);
  const ObserverInput moscow = InputOf(MoscowLatitude, MoscowLongitude, 3, 3);
  EXPECT_NE(ReadPage(moscowFile())
                .find(PageText(ExpectedRow(moscow, 30, 12, 2009)) +
                      PageText(ExpectedRow(moscow, 31, 12, 2009))),
            std::string::npos);
}

}  // namespace
}  // namespace ortivo
