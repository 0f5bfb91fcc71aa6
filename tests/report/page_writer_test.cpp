#include "report/page_writer.h"

#include <gtest/gtest.h>

#include <string>

#include "ortivo/club_settings.h"

namespace ortivo {
namespace {

// Expected values: worked out by hand from the documented page format for the hand-made day below,
// not taken from the program's output. Every time of the row different, one twilight beginning at
// midnight.
DayEvents SampleDay() {
  DayEvents e;
  e.rise.hour = 8, e.rise.minute = 53;
  e.set.hour = 15, e.set.minute = 56;
  e.civil.begin.hour = 8, e.civil.begin.minute = 6, e.civil.end.hour = 16, e.civil.end.minute = 43;
  e.civil.length = 47;
  e.nautical.begin.hour = 7, e.nautical.begin.minute = 18, e.nautical.end.hour = 17,
  e.nautical.end.minute = 31;
  e.nautical.length = 48;
  e.astronomical.begin.hour = 0, e.astronomical.begin.minute = 0;
  e.astronomical.end.hour = 18, e.astronomical.end.minute = 17;
  e.astronomical.length = 0;
  e.declinationAtRise = -23.28;
  e.risingAzimuth = 134.61;
  return e;
}

const CalendarDate NewYearsEve2009{31, 12, 2009};

TEST(PageWriterTest, OrdinaryRowIsThreeLinesOfTimePairsAndCells) {
  const ReportLines expected = {
      "<tr><td><h3>31.12.2009</td><td><h3>8 ч 53 м </td><td><h3>15 ч 56 м </td>",
      "<td><h4>8 ч 6 м <br>16 ч 43 м <br>47 м </td><td><h4>7 ч 18 м <br>17 ч 31 м <br>48 м </td>"
      "<td><h4>0 ч 0 м <br>18 ч 17 м <br>0 м </td>",
      "<td><h3 align=center>-23,28</td><td><h3 align=center>N 134,61 E</td></tr>",
  };
  EXPECT_EQ(WriteReportRow(NewYearsEve2009, SampleDay(), ','), expected);
}

TEST(PageWriterTest, TwilightKindsGiveTheOrdinaryRow) {
  const ReportLines ordinary = WriteReportRow(NewYearsEve2009, SampleDay(), '.');
  for (DayKind kind : {DayKind::TwilightNight, DayKind::WhiteTwilightDay, DayKind::WhiteNights,
                       DayKind::TwilightDay}) {
    DayEvents e = SampleDay();
    e.kind = kind;
    EXPECT_EQ(WriteReportRow(NewYearsEve2009, e, '.'), ordinary) << static_cast<int>(kind);
  }
}

TEST(PageWriterTest, DayWithoutRisingIsTwoLinesWithTheDeclination) {
  DayEvents e = SampleDay();
  e.kind = DayKind::PolarNight;
  e.declinationAtRise = -23.1;
  const ReportLines expected = {
      "<tr><td><h3>31.12.2009</td><td><h3>Солнце не восходит</td><td><h3> - </td>",
      "<td><h3>Полярная ночь</td><td><h3 align=center>Полярная ночь</td><td><h3 "
      "align=center>Полярная ночь"
      "</td><td><h3 align=center>-23,1</td><td> - </td></tr>",
  };
  EXPECT_EQ(WriteReportRow(NewYearsEve2009, e, ','), expected);
}

TEST(PageWriterTest, DayWithoutSettingIsTwoLinesWithTheDeclination) {
  DayEvents e = SampleDay();
  e.kind = DayKind::PolarDay;
  e.declinationAtRise = 23.25;
  const ReportLines expected = {
      "<tr><td><h3>21.06.2009</td><td><h3> - </td><td><h3>Солнце не заходит</td>",
      "<td><h3>Полярный день</td><td><h3 align=center>Полярный день</td><td><h3 "
      "align=center>Полярный день"
      "</td><td><h3 align=center>23.25</td><td> - </td></tr>",
  };
  EXPECT_EQ(WriteReportRow({21, 6, 2009}, e, '.'), expected);
}

struct RowDateCase {
  const char* name;
  CalendarDate date;
  std::string text;
};

TEST(PageWriterTest, RowDateKeepsLeadingZerosOfDayAndMonth) {
  const RowDateCase cases[] = {
      {"first of February", {1, 2, 2008}, "01.02.2008"},
      {"ninth of September", {9, 9, 2008}, "09.09.2008"},
      {"fifth of March", {5, 3, 2008}, "05.03.2008"},
      {"two digits", {14, 11, 2008}, "14.11.2008"},
      {"tenth of October", {10, 10, 2008}, "10.10.2008"},
      {"next year", {1, 1, 2101}, "01.01.2101"},
  };
  for (const RowDateCase& c : cases) {
    for (DayKind kind : {DayKind::Ordinary, DayKind::PolarNight, DayKind::PolarDay}) {
      DayEvents e = SampleDay();
      e.kind = kind;
      const std::string first = WriteReportRow(c.date, e, ',').front();
      EXPECT_EQ(first.substr(0, first.find("</td>")), "<tr><td><h3>" + c.text) << c.name;
    }
  }
}

struct NumberCase {
  const char* name;
  double declination;
  double azimuth;
  char separator;
  std::string declinationText;
  std::string azimuthText;
};

TEST(PageWriterTest, DeclinationAndAzimuthInTheShortestFormWithTheGivenSeparator) {
  const NumberCase cases[] = {
      {"zero", 0, 90, ',', "0", "90"},
      {"minus half, comma", -0.5, 56.3, ',', "-0,5", "56,3"},
      {"minus half, point", -0.5, 56.3, '.', "-0.5", "56.3"},
      {"trailing zero dropped", -7.40, 134.6, ',', "-7,4", "134,6"},
      {"two decimals", 23.44, 0.07, '.', "23.44", "0.07"},
  };
  for (const NumberCase& c : cases) {
    DayEvents e = SampleDay();
    e.declinationAtRise = c.declination;
    e.risingAzimuth = c.azimuth;
    EXPECT_EQ(WriteReportRow(NewYearsEve2009, e, c.separator).back(),
              "<td><h3 align=center>" + c.declinationText + "</td><td><h3 align=center>N " +
                  c.azimuthText + " E</td></tr>")
        << c.name;
    e.kind = DayKind::PolarNight;
    const std::string polar = WriteReportRow(NewYearsEve2009, e, c.separator).back();
    EXPECT_NE(polar.find("<h3 align=center>" + c.declinationText + "</td><td> - </td></tr>"),
              std::string::npos)
        << c.name;
  }
}

TEST(PageWriterTest, HeadIsThirteenLinesWithTheEnteredFormOfDateAndPlace) {
  const ReportHeadValues head{5, 3, 2008, 59, 56, "N", 30, 18, "E"};
  const ReportLines expected = {
      "<html><head><title>Морской интернет-клуб Румбель</title><LINK REL='SHORTCUT ICON' "
      "HREF='http://" +
          std::string(ClubHost) +
          "/favicon.ico'></head><body><h2 align=center><font color=blue><i>Расчет восхода и захода "
          "Солнца</i></font></h2>",
      "<br><h3 align=center><font color=navy>на период с 5.3.2008 до конца года",
      "<br><br>Широта 59 град. 56 мин.  N",
      "<br>Долгота 30 град. 18 мин.  E",
      "</font></h3><br><br>\r\n",
      "<table align=center border=1 width=70% bordercolor=navy cellpadding=10 "
      "cellspacing=0><tr><td "
      "width=10%>",
      "<h3 align=center>Дата",
      "</td><td width=10%>",
      "<h3 align=center>Восход",
      "</td><td width=10%>",
      "<h3 align=center>Заход",
      "</td><td><h3 align=center>Гражданские <br>сумерки </h3><br><h4 "
      "align=center>начало/конец/длит.</td><td><h3 align=center>Навигационные <br>сумерки "
      "</h3><br><h4 "
      "align=center>начало/конец/длит.</td><td><h3 align=center>Астрономические <br>сумерки "
      "</h3><br><h4 align=center>начало/конец/длит.</td>",
      "<td width=10%><h3 align=center>Склонение <br>на t<sub>восх</sub></td><td width=10%><h3 "
      "align=center>Азимут восхода</td></tr>",
  };
  EXPECT_EQ(WriteReportHead(head, ','), expected);
}

TEST(PageWriterTest, HeadNumbersHaveNoLeadingZeros) {
  const ReportLines lines = WriteReportHead({1, 2, 2008, 60, 0, "S", 7, 5, "W"}, '.');
  EXPECT_EQ(lines[1], "<br><h3 align=center><font color=navy>на период с 1.2.2008 до конца года");
  EXPECT_EQ(lines[2], "<br><br>Широта 60 град. 0 мин.  S");
  EXPECT_EQ(lines[3], "<br>Долгота 7 град. 5 мин.  W");
}

TEST(PageWriterTest, FootIsThreeLinesWithTheEmptyLineInside) {
  const ReportLines expected = {
      "</table>",
      "\r\n<br><br><h3><font color=navy>Программа ''Расчет восхода и захода Солнца''</font>",
      "<br><font color=maroon>" + std::string(AuthorCredit) + "</font></h3></body></html>",
  };
  EXPECT_EQ(WriteReportFoot(), expected);
}

}  // namespace
}  // namespace ortivo
