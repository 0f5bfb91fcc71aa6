// The days of a year run as a pure sequence: the same rows as the window's run writes, the dates,
// and the summer-time switch.
#include "report/year_days.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_report_window.h"
#include "input/observer_reading.h"
#include "report/page_writer.h"
#include "report/year_report_run.h"

namespace ortivo {
namespace {

struct RunCase {
  const char* name;
  FieldTexts texts;
};

void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

const Place Arctic{"70", "00", "N", "0", "00", "E", "0"};

const RunCase RunCases[] = {
    {"LeapYearWithBothSwitches", FieldsOf("1", "1", "2008", Moscow)},
    {"MarchSwitchOnThe25thIn2007", FieldsOf("1", "3", "2007", Moscow)},
    {"OctoberSwitchOnThe25thIn2009", FieldsOf("1", "10", "2009", Moscow, "1")},
    {"SummerTimeFromTheStart", FieldsOf("1", "6", "2009", Moscow, "1")},
    {"PolarNights", FieldsOf("1", "11", "2009", Arctic)},
};

class YearDaysAgainstRun : public ::testing::TestWithParam<RunCase> {};

// The window's run and the pure sequence give the same rows, summer-time switches included.
TEST_P(YearDaysAgainstRun, SameRows) {
  FakeReportWindow window(GetParam().texts);
  FakeReportFolder folder;
  MemorySink sink;
  YearReportRun run(folder, sink, "page.html");
  ASSERT_EQ(run.run(window), ReportOutcome::Written);

  const ObserverReading reading = ReadObserverInput(GetParam().texts, ReadPurpose::YearReport);
  ASSERT_TRUE(reading.input.has_value());
  std::string rows;
  for (const YearDay& day :
       ComputeYearDays(*reading.input, reading.numbers,
                       WindowSummerTime(TextOf(GetParam().texts, Field::SummerTime)))) {
    for (const std::string& line : WriteReportRow(day.when.date, day.events, ','))
      rows += line + "\r\n";
  }
  // The page between the head's last line and the foot's first.
  const std::string page = sink.page(folder.folder + "page.html");
  const std::string headEnd = "Азимут восхода</td></tr>\r\n";
  const std::size_t start = page.find(headEnd) + headEnd.size();
  const std::size_t end = page.rfind("</table>\r\n");
  ASSERT_NE(end, std::string::npos);
  EXPECT_EQ(page.substr(start, end - start), rows);
}

INSTANTIATE_TEST_SUITE_P(YearDays, YearDaysAgainstRun, ::testing::ValuesIn(RunCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(YearDays, ClockOffsetFollowsTheSwitches) {
  const ObserverReading reading =
      ReadObserverInput(FieldsOf("1", "1", "2008", Moscow), ReadPurpose::YearReport);
  ASSERT_TRUE(reading.input.has_value());
  const std::vector<YearDay> days =
      ComputeYearDays(*reading.input, reading.numbers, WindowSummerTime(""));
  ASSERT_EQ(days.size(), 366u);
  // 30 March and 26 October 2008 are the last Sundays: day 90 and day 300 of the year.
  EXPECT_EQ(days[88].clockOffset, 3);
  EXPECT_EQ(days[89].clockOffset, 4);
  EXPECT_EQ(days[298].clockOffset, 4);
  EXPECT_EQ(days[299].clockOffset, 3);
  EXPECT_EQ(days[89].when.date.day, 30);
  EXPECT_EQ(days[299].when.date.month, 10);
}

struct SwitchCase {
  double day, month, year;
  int weekday;
  const char* text;  // "" for no switch
};

TEST(YearDays, SummerTimeSwitchOnTheLastSundays) {
  const SwitchCase cases[] = {
      {30, 3, 2008, 0, "1"},  {26, 10, 2008, 0, "0"}, {25, 3, 2007, 0, "1"},
      {25, 10, 2009, 0, "0"}, {28, 10, 2007, 0, "0"}, {31, 3, 2008, 1, ""},
      {27, 4, 2008, 0, ""},   {24, 3, 2013, 0, ""},   {24, 10, 2010, 0, ""},
  };
  for (const SwitchCase& c : cases) {
    const YearDayDate date{1, 0, {c.day, c.month, c.year}, c.weekday};
    const auto text = SummerTimeSwitch(date);
    EXPECT_EQ(text.value_or(""), c.text) << c.day << "." << c.month << "." << c.year;
  }
}

TEST(YearDays, DatesRunToTheLastDayOfTheLeapRule) {
  const ObserverReading lastDay =
      ReadObserverInput(FieldsOf("31", "12", "2009", Moscow), ReadPurpose::YearReport);
  EXPECT_EQ(YearDayDates(lastDay.numbers).size(), 1u);
  const ObserverReading year2100 =
      ReadObserverInput(FieldsOf("1", "1", "2100", Moscow), ReadPurpose::YearReport);
  const std::vector<YearDayDate> dates = YearDayDates(year2100.numbers);
  ASSERT_EQ(dates.size(), 366u);
  EXPECT_EQ(dates.back().date.day, 1);
  EXPECT_EQ(dates.back().date.month, 1);
  EXPECT_EQ(dates.back().date.year, 2101);
}

}  // namespace
}  // namespace ortivo
