#include "report/page_writer.h"

#include <cmath>
#include <initializer_list>

#include "engine/arithmetic.h"
#include "ortivo/club_settings.h"
#include "present/day_words.h"

namespace ortivo {

namespace {

constexpr std::string_view LineBreak = "\r\n";  // the empty line inside head line 5 and foot line 2

// The row lines are built by appending to one string each: a report writes some 1,100 of them,
// and joining temporaries with + cost more than computing the days.
constexpr std::size_t RowLineCapacity = 256;

// "<tr><td><h3>" and the date as 01.02.2008.
std::string RowStart(const CalendarDate& date, char separator) {
  std::string line;
  line.reserve(RowLineCapacity);
  line += "<tr><td><h3>";
  line += TwoDigits(static_cast<int>(date.day));
  line += '.';
  line += TwoDigits(static_cast<int>(date.month));
  line += '.';
  line += NumberText(date.year, separator);
  return line;
}

// Hours and minutes as "7 ч 5 м ".
void AppendTimePair(std::string& line, const ClockTime& time, char separator) {
  line += NumberText(time.hour, separator);
  line += " ч ";
  line += NumberText(time.minute, separator);
  line += " м ";
}

// Beginning, end and length of one twilight.
void AppendTwilightCell(std::string& line, const Twilight& twilight, char separator) {
  AppendTimePair(line, twilight.begin, separator);
  line += "<br>";
  AppendTimePair(line, twilight.end, separator);
  line += "<br>";
  line += NumberText(twilight.length, separator);
  line += " м ";
}

// The second line of a polar row: the three twilight cells say the same, the declination is still
// written and the azimuth cell is empty.
std::string PolarSecondLine(std::string_view name, double declination, char separator) {
  const std::string cell(name);
  return "<td><h3>" + cell + "</td><td><h3 align=center>" + cell + "</td><td><h3 align=center>" +
         cell + "</td><td><h3 align=center>" + NumberText(declination, separator) +
         "</td><td> - </td></tr>";
}

}  // namespace

ReportHeadValues ReportHeadValuesOf(const ObserverInput& input, const FieldTexts& texts) {
  ReportHeadValues head;
  head.day = input.day;
  head.month = input.month;
  head.year = input.year;
  head.latitudeDegrees = Val(TextOf(texts, Field::LatitudeDegrees));
  head.latitudeMinutes = Val(TextOf(texts, Field::LatitudeMinutes));
  head.latitudeLetter = TextOf(texts, Field::LatitudeName);
  head.longitudeDegrees = Val(TextOf(texts, Field::LongitudeDegrees));
  head.longitudeMinutes = Val(TextOf(texts, Field::LongitudeMinutes));
  head.longitudeLetter = TextOf(texts, Field::LongitudeName);
  return head;
}

ReportLines WriteReportHead(const ReportHeadValues& head, char separator) {
  const std::string iconAddress = "http://" + std::string(ClubHost) + std::string(FaviconPath);
  return {
      "<html><head><title>Морской интернет-клуб Румбель</title><LINK REL='SHORTCUT ICON' HREF='" +
          iconAddress +
          "'></head><body><h2 align=center><font color=blue><i>Расчет восхода и захода "
          "Солнца</i></font></h2>",
      "<br><h3 align=center><font color=navy>на период с " + NumberText(head.day, separator) + "." +
          NumberText(head.month, separator) + "." + NumberText(head.year, separator) +
          " до конца года",
      "<br><br>Широта " + NumberText(head.latitudeDegrees, separator) + " град. " +
          NumberText(head.latitudeMinutes, separator) + " мин. " + " " + head.latitudeLetter,
      "<br>Долгота " + NumberText(head.longitudeDegrees, separator) + " град. " +
          NumberText(head.longitudeMinutes, separator) + " мин. " + " " + head.longitudeLetter,
      "</font></h3><br><br>" + std::string(LineBreak),
      "<table align=center border=1 width=70% bordercolor=navy cellpadding=10 "
      "cellspacing=0><tr><td width=10%>",
      "<h3 align=center>Дата",
      "</td><td width=10%>",
      "<h3 align=center>Восход",
      "</td><td width=10%>",
      "<h3 align=center>Заход",
      "</td><td><h3 align=center>Гражданские <br>сумерки </h3><br><h4 "
      "align=center>начало/конец/длит.</td>"
      "<td><h3 align=center>Навигационные <br>сумерки </h3><br><h4 "
      "align=center>начало/конец/длит.</td>"
      "<td><h3 align=center>Астрономические <br>сумерки </h3><br><h4 "
      "align=center>начало/конец/длит.</td>",
      "<td width=10%><h3 align=center>Склонение <br>на t<sub>восх</sub></td>"
      "<td width=10%><h3 align=center>Азимут восхода</td></tr>",
  };
}

ReportLines WriteReportRow(const CalendarDate& date, const DayEvents& e, char separator) {
  if (e.kind == DayKind::PolarNight) {
    return {
        RowStart(date, separator) + "</td><td><h3>Солнце не восходит" + "</td><td><h3> - " +
            "</td>",
        PolarSecondLine(PolarNightName, e.declinationAtRise, separator),
    };
  }
  if (e.kind == DayKind::PolarDay) {
    return {
        RowStart(date, separator) + "</td><td><h3> - " + "</td><td><h3>Солнце не заходит" + "</td>",
        PolarSecondLine(PolarDayName, e.declinationAtRise, separator),
    };
  }
  ReportLines lines(3);
  std::string& times = lines[0];
  times = RowStart(date, separator);
  for (const ClockTime* time : {&e.rise, &e.set}) {
    times += "</td><td><h3>";
    AppendTimePair(times, *time, separator);
  }
  times += "</td>";

  std::string& twilights = lines[1];
  twilights.reserve(RowLineCapacity);
  for (const Twilight* twilight : {&e.civil, &e.nautical, &e.astronomical}) {
    twilights += "<td><h4>";
    AppendTwilightCell(twilights, *twilight, separator);
    twilights += "</td>";
  }

  std::string& rising = lines[2];
  rising.reserve(RowLineCapacity);
  rising += "<td><h3 align=center>";
  rising += NumberText(e.declinationAtRise, separator);
  rising += "</td><td><h3 align=center>";
  rising += AzimuthOrigin;
  rising += ' ';
  rising += NumberText(std::fabs(e.risingAzimuth), separator);
  rising += " E</td></tr>";
  return lines;
}

ReportLines WriteReportFoot() {
  return {
      "</table>",
      std::string(LineBreak) +
          "<br><br><h3><font color=navy>Программа ''Расчет восхода и захода Солнца''</font>",
      "<br><font color=maroon>" + std::string(AuthorCredit) + "</font></h3></body></html>",
  };
}

}  // namespace ortivo
