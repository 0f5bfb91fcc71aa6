#include "cities/cities_page.h"

#include <cstdlib>

#include "engine/units.h"

namespace ortivo {

namespace {

constexpr char Head[] = R"(<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Координаты городов</title>
<style>
body { font-family: "Liberation Serif", "Times New Roman", serif; margin: 1em 2em; }
h1 { color: #0000ff; font-size: 1.6em; }
table { border-collapse: collapse; }
th, td { border: 1px solid #808080; padding: 0.15em 0.5em; }
th { background: #e0e8ff; position: sticky; top: 0; white-space: nowrap; }
td.n { text-align: right; }
td.l { text-align: center; }
tbody tr:nth-child(even) { background: #f4f4f4; }
</style>
</head>
<body>
<h1>Координаты городов</h1>
<p>Вводите значения в поля программы так, как они стоят в строке: градусы, минуты (0–59) и букву
широты N или S, долготы E или W; в поле «№ пояса» — число из столбца «№ пояса» (поясное, зимнее
время; летний час ставится отдельно).</p>
<p>Поле пояса принимает только целые часы от −12 до 12: где пояс места с минутами или за линией
смены дат, в примечании сказано, что прибавить к найденным временам и на какую дату считать.</p>
<table>
<thead>
<tr><th rowspan="2">Страна</th><th rowspan="2">Город</th><th colspan="3">Широта</th><th colspan="3">Долгота</th><th rowspan="2">№ пояса</th><th rowspan="2">Примечание</th></tr>
<tr><th>градусы</th><th>минуты</th><th>N, S</th><th>градусы</th><th>минуты</th><th>E, W</th></tr>
</thead>
<tbody>
)";

constexpr char Foot[] = R"(</tbody>
</table>
<p>Координаты — главные места часовых поясов базы tzdata, округлённые до минуты; названия — по
данным ICU.</p>
</body>
</html>
)";

std::string Escaped(const std::string& text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string Cell(const std::string& text, const char* kind = nullptr) {
  std::string cell = kind ? std::string("<td class=\"") + kind + "\">" : std::string("<td>");
  return cell + Escaped(text) + "</td>";
}

std::string AngleCells(const FieldAngle& angle) {
  return Cell(std::to_string(angle.degrees), "n") + Cell(std::to_string(angle.minutes), "n") +
         Cell(std::string(1, angle.letter), "l");
}

// "+5:30", "−3:30", "+13": the offset as the place's clock keeps it, with a true minus sign.
std::string OffsetText(int offsetMinutes) {
  const int magnitude = std::abs(offsetMinutes);
  std::string text = offsetMinutes < 0 ? "−" : "+";
  text += std::to_string(magnitude / MinutesPerHour);
  if (const int minutes = magnitude % MinutesPerHour; minutes != 0) {
    text += (minutes < 10 ? ":0" : ":") + std::to_string(minutes);
  }
  return text;
}

}  // namespace

std::string ZoneNote(const CityRow& row) {
  const ZoneFieldEntry& entry = row.entry;
  if (entry.addMinutes == 0 && entry.daysEarlier == 0) return "";
  std::string note = "пояс " + OffsetText(row.offsetMinutes) + ":";
  if (entry.daysEarlier > 0) note += " дату вводите на день раньше";
  if (entry.daysEarlier < 0) note += " дату вводите на день позже";
  if (entry.daysEarlier != 0 && entry.addMinutes != 0) note += ",";
  if (entry.addMinutes != 0) {
    note += " к найденным временам прибавьте " + std::to_string(entry.addMinutes) + " мин";
  }
  return note;
}

std::string CitiesPageHtml(const std::vector<CityRow>& rows) {
  std::string page = Head;
  for (const CityRow& row : rows) {
    page += "<tr>" + Cell(row.country) + Cell(row.city) + AngleCells(row.coordinates.latitude) +
            AngleCells(row.coordinates.longitude) + Cell(std::to_string(row.entry.zone), "n") +
            Cell(ZoneNote(row)) + "</tr>\n";
  }
  return page + Foot;
}

}  // namespace ortivo
