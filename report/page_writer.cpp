#include "report/page_writer.h"

#include <cmath>
#include <string>

#include "engine/arithmetic.h"
#include "ortivo/club_settings.h"
#include "present/day_words.h"

namespace ortivo {

namespace {

constexpr std::string_view LineBreak = "\r\n";  // the empty line inside head line 5 and foot line 2

// The row lines are built by appending to one string each: a report writes some 1,100 of them,
// and joining temporaries with + cost more than computing the days.
constexpr std::size_t RowLineCapacity = 256;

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

// What a cell of a row is written from.
struct PageDay {
  const CalendarDate& date;
  const DayEvents& events;
  char separator;
};

// Where a row's line ends after a column: nowhere, on a day with rising and setting only (the
// polar row joins its twilights, declination and azimuth in one line), or on every day.
enum class LineEnd { None, RisingDays, Always };

// A column of the page's table: its head's caption, and the inside of its cell on a day with rising
// and setting and on a polar day or night, each cell between <td> and </td>.
struct PageColumn {
  std::string_view caption;
  std::string_view subCaption;  // what the cells hold, under the caption
  bool narrow;                  // a tenth of the table's width
  bool headOfLines;  // the head's cell on lines of its own: its opening, its caption, its close
  LineEnd lineEnd;
  void (*cell)(std::string& line, const PageDay& day);
  void (*polarCell)(std::string& line, const PageDay& day);
};

void DateCell(std::string& line, const PageDay& d) {
  line += "<h3>";
  line += TwoDigits(static_cast<int>(d.date.day));
  line += '.';
  line += TwoDigits(static_cast<int>(d.date.month));
  line += '.';
  line += NumberText(d.date.year, d.separator);
}

template <ClockTime DayEvents::*time>
void TimeCell(std::string& line, const PageDay& d) {
  line += "<h3>";
  AppendTimePair(line, d.events.*time, d.separator);
}

bool PolarNight(const PageDay& d) { return d.events.kind == DayKind::PolarNight; }

void PolarRiseCell(std::string& line, const PageDay& d) {
  line += PolarNight(d) ? "<h3>Солнце не восходит" : "<h3> - ";
}

void PolarSetCell(std::string& line, const PageDay& d) {
  line += PolarNight(d) ? "<h3> - " : "<h3>Солнце не заходит";
}

template <Twilight DayEvents::*twilight>
void TwilightCell(std::string& line, const PageDay& d) {
  line += "<h4>";
  AppendTwilightCell(line, d.events.*twilight, d.separator);
}

// The three twilight cells of a polar row say what the day is; the first is not centred.
void PolarName(std::string& line, const PageDay& d, std::string_view heading) {
  line += heading;
  line += PolarNight(d) ? PolarNightName : PolarDayName;
}
void FirstPolarTwilightCell(std::string& line, const PageDay& d) { PolarName(line, d, "<h3>"); }
void PolarTwilightCell(std::string& line, const PageDay& d) {
  PolarName(line, d, "<h3 align=center>");
}

// The declination is written on a polar day too.
void DeclinationCell(std::string& line, const PageDay& d) {
  line += "<h3 align=center>";
  line += NumberText(d.events.declinationAtRise, d.separator);
}

void AzimuthCell(std::string& line, const PageDay& d) {
  line += "<h3 align=center>";
  line += AzimuthOrigin;
  line += ' ';
  line += NumberText(std::fabs(d.events.risingAzimuth), d.separator);
  line += " E";
}

void PolarAzimuthCell(std::string& line, const PageDay&) { line += " - "; }

constexpr std::string_view Twilights = "сумерки </h3><br><h4 align=center>начало/конец/длит.";

constexpr PageColumn PageColumns[] = {
    {"<h3 align=center>Дата", "", true, true, LineEnd::None, DateCell, DateCell},
    {"<h3 align=center>Восход", "", true, true, LineEnd::None, TimeCell<&DayEvents::rise>,
     PolarRiseCell},
    {"<h3 align=center>Заход", "", true, true, LineEnd::Always, TimeCell<&DayEvents::set>,
     PolarSetCell},
    {"<h3 align=center>Гражданские <br>", Twilights, false, false, LineEnd::None,
     TwilightCell<&DayEvents::civil>, FirstPolarTwilightCell},
    {"<h3 align=center>Навигационные <br>", Twilights, false, false, LineEnd::None,
     TwilightCell<&DayEvents::nautical>, PolarTwilightCell},
    {"<h3 align=center>Астрономические <br>", Twilights, false, false, LineEnd::RisingDays,
     TwilightCell<&DayEvents::astronomical>, PolarTwilightCell},
    {"<h3 align=center>Склонение <br>на t<sub>восх</sub>", "", true, false, LineEnd::None,
     DeclinationCell, DeclinationCell},
    {"<h3 align=center>Азимут восхода", "", true, false, LineEnd::None, AzimuthCell,
     PolarAzimuthCell},
};

// The head of the table: the captions of its columns, the first ones each over lines of its own.
void AppendTableHead(ReportLines& lines) {
  std::string line =
      "<table align=center border=1 width=70% bordercolor=navy cellpadding=10 cellspacing=0><tr>";
  for (const PageColumn& column : PageColumns) {
    line += column.narrow ? "<td width=10%>" : "<td>";
    const std::string caption = std::string(column.caption) + std::string(column.subCaption);
    if (column.headOfLines) {
      lines.push_back(std::move(line));
      lines.push_back(std::move(caption));
      line = "</td>";
      continue;
    }
    line += caption + "</td>";
    if (column.lineEnd == LineEnd::RisingDays) {
      lines.push_back(std::move(line));
      line.clear();
    }
  }
  lines.push_back(line + "</tr>");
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
  ReportLines lines = {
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
  };
  AppendTableHead(lines);
  return lines;
}

ReportLines WriteReportRow(const CalendarDate& date, const DayEvents& e, char separator) {
  const PageDay day{date, e, separator};
  const bool polar = e.polar();
  ReportLines lines;
  std::string line;
  line.reserve(RowLineCapacity);
  line += "<tr>";
  for (const PageColumn& column : PageColumns) {
    line += "<td>";
    (polar ? column.polarCell : column.cell)(line, day);
    line += "</td>";
    if (column.lineEnd == LineEnd::Always || (column.lineEnd == LineEnd::RisingDays && !polar)) {
      lines.push_back(std::move(line));
      line.clear();
      line.reserve(RowLineCapacity);
    }
  }
  line += "</tr>";
  lines.push_back(std::move(line));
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
