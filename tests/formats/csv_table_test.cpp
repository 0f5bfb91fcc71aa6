// The tables as lists of columns: every row has the header's cells whatever the day, a day without
// an event leaves its cells empty, and the manual's list names the units once for each run.
#include "formats/csv_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "formats/year_tables.h"
#include "tests/present/hand_made_day.h"

namespace ortivo {
namespace {

// The cells of one record, the quotation marks of RFC 4180 taken into account.
std::vector<std::string> Cells(const std::string& record, char separator) {
  std::vector<std::string> cells(1);
  bool quoted = false;
  for (std::size_t i = 0; i + 2 <= record.size() && record.compare(i, 2, "\r\n") != 0; ++i) {
    const char c = record[i];
    if (c == '"') quoted = !quoted;
    if (c == separator && !quoted) {
      cells.emplace_back();
    } else {
      cells.back() += c;
    }
  }
  return cells;
}

std::string CellOf(const std::string& header, const std::string& row, const std::string& name,
                   char separator = ',') {
  const std::vector<std::string> names = Cells(header, separator);
  const std::vector<std::string> cells = Cells(row, separator);
  for (std::size_t i = 0; i < names.size() && i < cells.size(); ++i) {
    if (names[i] == name) return cells[i];
  }
  return "<none>";
}

DayEvents Polar(DayKind kind, bool declinationKnown) {
  DayEvents e;
  e.kind = kind;
  e.declinationAtRise = 23.44;
  e.declinationKnown = declinationKnown;
  return e;
}

DayEvents WithNauticalAllNight() {
  DayEvents e = test::OrdinaryDay();
  e.nautical = {{13, 30, EventDay::TheDay}, {13, 30, EventDay::TheDay}, -526, 0, true};
  return e;
}

precise::PreciseDay PreciseOrdinaryDay() {
  precise::PreciseDay p;
  p.sun = {8 * 3600 + 5 * 60 + 7.0, 15 * 3600 + 56 * 60 + 1.0, precise::DaySide::Crosses};
  p.transit = 12 * 3600 + 9 * 60.0;
  p.civil.side = precise::DaySide::AlwaysAbove;
  p.declinationAtRise = -23.2811;
  p.azimuthAtRise = 134.606;
  p.horizon.heightOfEye = 12;
  return p;
}

struct RowCase {
  const char* name;
  DayEvents events;
  bool place;
  bool precise;
  // Cells by column name, as the row must hold them.
  std::vector<std::pair<std::string, std::string>> cells;
  friend void PrintTo(const RowCase& c, std::ostream* out) { *out << c.name; }
};

class CsvRows : public testing::TestWithParam<RowCase> {};

TEST_P(CsvRows, EveryRowHasTheHeadersCells) {
  const RowCase& c = GetParam();
  const std::string name = "Мыс \"Дежнёва\", Чукотка";
  const precise::PreciseDay p = PreciseOrdinaryDay();
  for (const CsvDialect dialect : {CsvDialect{}, CsvDialectOf(',')}) {
    const std::string header = CsvHeader(dialect, c.place, c.precise);
    const std::string row =
        CsvRow(dialect,
               {c.place ? &name : nullptr, {15, 12, 2009}, 3, c.events, c.precise ? &p : nullptr});
    EXPECT_EQ(Cells(row, dialect.cell).size(), Cells(header, dialect.cell).size()) << row;
    EXPECT_TRUE(row.ends_with("\r\n"));
    for (const auto& [column, expected] : c.cells) {
      std::string cell = expected;
      if (dialect.decimal == ',') std::replace(cell.begin(), cell.end(), '.', ',');
      EXPECT_EQ(CellOf(header, row, column, dialect.cell), cell) << column << " in " << row;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Days, CsvRows,
                         testing::Values(RowCase{"Ordinary",
                                                 test::OrdinaryDay(),
                                                 false,
                                                 false,
                                                 {{"sunrise", "08:05"},
                                                  {"civil_length", "47"},
                                                  {"declination", "-23.28"},
                                                  {"azimuth", "134.61"},
                                                  {"day_length", "420"},
                                                  {"transit_day_offset", "0"}}},
                                         RowCase{"PolarNightWithItsDeclination",
                                                 Polar(DayKind::PolarNight, true),
                                                 false,
                                                 false,
                                                 {{"kind", "polarNight"},
                                                  {"sunrise", ""},
                                                  {"astronomical_length", ""},
                                                  {"declination", "23.44"},
                                                  {"azimuth", ""},
                                                  {"transit", ""},
                                                  {"sunrise_day_offset", ""},
                                                  {"transit_day_offset", ""}}},
                                         RowCase{"PolarDayWithoutDeclination",
                                                 Polar(DayKind::PolarDay, false),
                                                 true,
                                                 false,
                                                 {{"place", "\"Мыс \"\"Дежнёва\"\", Чукотка\""},
                                                  {"declination", ""},
                                                  {"day_length", ""}}},
                                         RowCase{"TwilightAllNight",
                                                 WithNauticalAllNight(),
                                                 false,
                                                 false,
                                                 {{"nautical_begin", ""},
                                                  {"nautical_length", ""},
                                                  {"nautical_end_day_offset", ""},
                                                  {"civil_end", "16:43"}}},
                                         RowCase{"Precise",
                                                 test::OrdinaryDay(),
                                                 true,
                                                 true,
                                                 {{"precise_sunrise", "2009-12-15T08:05:07+03:00"},
                                                  {"precise_civil_begin", ""},
                                                  {"precise_declination", "-23.28"},
                                                  {"precise_height", "12"},
                                                  {"precise_civil_all_night", "true"},
                                                  {"precise_nautical_all_night", "false"}}}),
                         [](const testing::TestParamInfo<RowCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(CsvTable, TheManualNamesEachRunOfAUnitOnce) {
  constexpr CsvColumn<int> Columns[] = {{"a", "", nullptr},
                                        {"b", "часы", nullptr},
                                        {"c", "часы", nullptr},
                                        {"d", "", nullptr},
                                        {"e", "минуты", nullptr}};
  EXPECT_EQ(CsvColumnList<int>(Columns), "a, b, c (часы), d, e (минуты)");
  const std::string days = DayCsvColumnList();
  EXPECT_TRUE(days.starts_with("date (ГГГГ-ММ-ДД), kind, clock_offset (часы), sunrise, sunset"))
      << days;
  EXPECT_NE(days.find("transit (ЧЧ:ММ), sunrise_day_offset"), std::string::npos) << days;
}

TEST(CsvTable, ATextIsQuotedOnlyWhereItMustBe) {
  const CsvDialect semicolons = CsvDialectOf(',');
  const struct {
    std::string text;
    CsvDialect dialect;
    std::string cell;
  } cases[] = {
      {"Москва", {}, "Москва"},
      {"a,b", {}, "\"a,b\""},
      {"a,b", semicolons, "a,b"},
      {"a;b", semicolons, "\"a;b\""},
      {"say \"hi\"", {}, "\"say \"\"hi\"\"\""},
      {"two\nlines", {}, "\"two\nlines\""},
  };
  for (const auto& c : cases) {
    std::string out;
    AppendCsvText(out, c.text, c.dialect);
    EXPECT_EQ(out, c.cell) << c.text;
  }
}

}  // namespace
}  // namespace ortivo
