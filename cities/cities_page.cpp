#include "cities/cities_page.h"

#include <cstdlib>

#include "engine/units.h"

namespace ortivo {

namespace {

constexpr char Head[] = R"(<!DOCTYPE html>
<html lang="ru" translate="no">
<head>
<meta charset="utf-8">
<meta name="google" content="notranslate">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Координаты городов</title>
<style>
body { font-family: "Liberation Serif", "Times New Roman", serif; margin: 1em 2em; }
h1 { color: #0000ff; font-size: 1.6em; }
label { font-weight: bold; }
input[type=search] { font: inherit; width: 20em; max-width: 100%; padding: 0.2em 0.4em; }
table { border-collapse: separate; border-spacing: 0; margin-top: 0.5em; }
th, td { border-right: 1px solid #808080; border-bottom: 1px solid #808080; padding: 0.15em 0.5em; }
tbody tr > :first-child, thead tr:first-child > :first-child { border-left: 1px solid #808080; }
thead tr:first-child > * { border-top: 1px solid #808080; }
thead { position: sticky; top: 0; z-index: 1; }
th { background: #e0e8ff; white-space: nowrap; }
td.n { text-align: right; }
td.l { text-align: center; }
a.calculate { white-space: nowrap; }
:focus-visible { outline: 2px solid #0000ff; outline-offset: 1px; }
.visually-hidden { position: absolute; width: 1px; height: 1px; overflow: hidden;
                   clip-path: inset(50%); white-space: nowrap; }
tbody tr:nth-child(even) { background: #f4f4f4; }
p.source { font-size: 0.9em; }
/* A phone: each place is a card of three lines (country, city, the fields' values), the header
   rows hidden and each value named before it, so that nothing runs past the screen's width. */
@media (max-width: 600px) {
  body { margin: 0.5em; }
  thead { display: none; }
  table, tbody { display: block; }
  tbody { border-top: 1px solid #808080; }
  tbody tr { display: flex; flex-wrap: wrap; align-items: baseline; padding: 0.25em 0.3em;
             border: 1px solid #808080; border-top: none; }
  tbody[hidden], tbody tr[hidden] { display: none; }
  /* Thousands of cards: those off the screen are laid out once scrolled to. */
  tbody tr { content-visibility: auto; contain-intrinsic-size: auto 5em; }
  tbody tr > * { border: none; padding: 0 0.15em; }
  tbody tr > :first-child { border-left: none; }
  td:nth-child(1) { flex-basis: 100%; font-size: 0.85em; color: #404040; }
  td:nth-child(2) { flex-basis: 100%; font-weight: bold; }
  td:nth-child(3)::before { content: "Широта "; font-style: italic; }
  td:nth-child(6)::before { content: "Долгота "; font-style: italic; }
  td:nth-child(9)::before { content: "№ пояса "; font-style: italic; }
  td:nth-child(3), td:nth-child(6), td:nth-child(9) { padding-left: 0.6em; }
  td:nth-child(10) { flex-basis: 100%; font-size: 0.9em; }
  td:nth-child(10):empty { display: none; }
  /* A finger's target: 44 px at the least. */
  a.calculate { display: inline-block; min-height: 44px; min-width: 44px; line-height: 44px;
                padding: 0 0.6em; }
}
</style>
</head>
<body>
<main>
<h1>Координаты городов</h1>
<p><label for="search">Поиск:</label> <input type="search" id="search" autocomplete="off" autofocus
placeholder="город или страна, по-русски или латиницей">
<span id="found"></span></p>
<p id="found-said" class="visually-hidden" role="status" aria-live="polite" aria-atomic="true"></p>
<p>Вводите значения в поля программы так, как они стоят в строке: градусы, минуты (0–59) и букву
широты N или S, долготы E или W; в поле «№ пояса» — число из столбца «№ пояса» (поясное, зимнее
время; летний час ставится отдельно).</p>
<p>Поле пояса принимает только целые часы от −12 до 12 и не дальше двух часов от пояса долготы: где
пояс места с минутами, дальше от долготы или за линией смены дат, в примечании сказано, что
прибавить к найденным временам или отнять от них и на какую дату считать.</p>
<p class="source">Здесь перечислены: главное место каждого часового пояса мира; города
с русским названием от 100 000 жителей; города, посёлки и порты от 500 жителей России и других
стран бывшего СССР; крупнейший город каждой страны.
Города, их координаты, население, области и русские названия — из базы
<a href="https://www.geonames.org/">GeoNames</a> (лицензия
<a href="https://creativecommons.org/licenses/by/4.0/deed.ru">CC BY 4.0</a>), координаты
округлены до минуты; два города одной страны с одним названием различает область в скобках.
Главные места часовых поясов и сами пояса — из базы tzdata (общественное достояние), названия
стран и главных мест без перевода и латинские названия для поиска — по данным ICU.</p>
<table>
<thead>
<tr><th rowspan="2">Страна</th><th rowspan="2">Город</th><th colspan="3">Широта</th><th colspan="3">Долгота</th><th rowspan="2">№ пояса</th><th rowspan="2">Примечание</th></tr>
<tr><th>градусы</th><th>минуты</th><th>N, S</th><th>градусы</th><th>минуты</th><th>E, W</th></tr>
</thead>
<tbody aria-hidden="true">
)";

constexpr char Foot[] = R"(</tbody>
</table>
</main>
<script>
// The search: a row is found when its country, its city or the city's Latin names hold the typed
// text, whatever the case, whether «ё» is written as «е» and a hyphen as a space; a row whose
// name is the typed word comes first, then a word that begins with it, then a name that holds
// it, then a word one slip of a letter away (a letter changed, put in, left out or two swapped).
// It runs once typing pauses and shows the first rows found, so that a screen reader hears the
// count once, not the table at each key.
(function () {
  var PauseMilliseconds = 300;
  var SaidMilliseconds = 3000;  // the live region is emptied after this, so nothing is read twice
  var ShownAtMost = 50;
  var SlipFromLetters = 5;      // a shorter text is one slip from too many names
  var field = document.getElementById("search");
  var found = document.getElementById("found");
  var said = document.getElementById("found-said");
  // The whole table stays, hidden, while a search shows copies of the rows it finds in a table
  // body of their own: a phone then lays out fifty rows, not thousands, at each search, and never
  // takes thousands of rows out of the document. A screen reader has the rows found alone (the
  // whole table is aria-hidden in the page): a reader given thousands of rows stops speaking.
  var whole = document.querySelector("tbody");
  var foundBody = null;
  var rows = Array.prototype.slice.call(whole.rows);
  // Opened from the calculator (cities.html?calculator), each row offers to fill its fields.
  var calculator = /(^\?|&)calculator(&|$)/.test(location.search);
  if (calculator) {
    document.querySelector("thead tr").insertAdjacentHTML("beforeend", "<th rowspan=\"2\">Расчет</th>");
  }
  function folded(text) {
    return text.toLocaleLowerCase("ru").replace(/ё/g, "е").replace(/['’ʼ·]/g, "")
      .replace(/[\s\-‐‑–—]+/g, " ").trim();
  }
  var keys = rows.map(function (row) {
    return folded(row.cells[0].textContent + " " + row.cells[1].firstChild.textContent + " " +
                  (row.getAttribute("data-latin") || ""));
  });
  // True when the text from `at` on equals `wanted` from `from` on.
  function restEqual(key, at, wanted, from) {
    if (key.length - at < wanted.length - from) return false;
    for (var i = from; i < wanted.length; i++) {
      if (key.charCodeAt(at + i - from) !== wanted.charCodeAt(i)) return false;
    }
    return true;
  }
  // The key from `start` begins with the wanted text but for one slip (Damerau's four edits).
  function slipAt(key, start, wanted) {
    var i = 0;
    while (i < wanted.length && key.charCodeAt(start + i) === wanted.charCodeAt(i)) i++;
    if (i === wanted.length) return true;
    var at = start + i;
    return restEqual(key, at + 1, wanted, i + 1) || restEqual(key, at, wanted, i + 1) ||
           restEqual(key, at + 1, wanted, i) ||
           (key.charCodeAt(at) === wanted.charCodeAt(i + 1) &&
            key.charCodeAt(at + 1) === wanted.charCodeAt(i) && restEqual(key, at + 2, wanted, i + 2));
  }
  function oneSlip(key, wanted) {
    for (var start = 0; ; ) {
      if (slipAt(key, start, wanted)) return true;
      var space = key.indexOf(" ", start);
      if (space < 0) return false;
      start = space + 1;
    }
  }
  // 0 the whole word or words, 1 the start of a word, 2 within a word, 3 one slip; -1 not found.
  function rank(key, wanted) {
    var at = key.indexOf(wanted);
    if (at < 0) return wanted.length >= SlipFromLetters && oneSlip(key, wanted) ? 3 : -1;
    for (; at >= 0; at = key.indexOf(wanted, at + 1)) {
      if (at !== 0 && key.charCodeAt(at - 1) !== 32) continue;
      var end = at + wanted.length;
      return end === key.length || key.charCodeAt(end) === 32 ? 0 : 1;
    }
    return 2;
  }
  // The calculator's address with the row's place: the fields' texts and the row's note.
  function placeParameters(row) {
    var cell = function (i) { return row.cells[i].textContent; };
    var place = [cell(2), cell(3), cell(4), cell(5), cell(6), cell(7), cell(8)].join(",");
    return "place=" + encodeURIComponent(place) + "&name=" + encodeURIComponent(cell(1)) +
           "&note=" + encodeURIComponent(cell(9));
  }
  // The calculator this page was opened from keeps its date and all else typed: it is handed the
  // place and brought back; a page opened otherwise opens a calculator with the place.
  function toCalculator(event) {
    var opener = window.opener;
    if (!opener || opener.closed) return;
    event.preventDefault();
    opener.postMessage({ ortivoPlace: event.currentTarget.getAttribute("data-place") }, "*");
    opener.focus();
    window.close();
  }
  function offer(row) {
    if (!calculator || row.querySelector("a.calculate")) return;
    var link = document.createElement("a");
    link.className = "calculate";
    var parameters = placeParameters(row);
    link.href = "index.html#" + parameters;
    link.setAttribute("data-place", parameters);
    link.textContent = "В расчет";
    link.setAttribute("aria-label", "В расчет: " + row.cells[1].textContent);
    link.addEventListener("click", toCalculator);
    var cell = document.createElement("td");
    cell.appendChild(link);
    row.appendChild(cell);
  }
  var searched = null;  // the text of the rows shown
  var saidTimer = null;
  function say(text) {
    clearTimeout(saidTimer);
    said.textContent = text;
    saidTimer = setTimeout(function () { said.textContent = ""; }, SaidMilliseconds);
  }
  function filter(aloud) {
    var wanted = folded(field.value);
    if (wanted === searched) return;
    searched = wanted;
    var matching = rows.length;
    if (foundBody) foundBody.remove();
    foundBody = null;
    if (wanted !== "") {
      var ranked = [[], [], [], []];
      for (var i = 0; i < keys.length; i++) {
        var r = rank(keys[i], wanted);
        if (r >= 0) ranked[r].push(rows[i]);
      }
      var all = ranked[0].concat(ranked[1], ranked[2], ranked[3]);
      matching = all.length;
      foundBody = document.createElement("tbody");
      all.slice(0, ShownAtMost).forEach(function (row) {
        var copy = row.cloneNode(true);
        offer(copy);
        foundBody.appendChild(copy);
      });
      whole.before(foundBody);
    }
    if (whole.hidden !== (wanted !== "")) whole.hidden = wanted !== "";
    var text = wanted === "" ? "мест: " + rows.length
             : matching > ShownAtMost ? "показаны " + ShownAtMost + " из " + matching
             : "найдено: " + matching;
    if (found.textContent !== text) found.textContent = text;
    if (aloud) say(text);
  }
  var pending = null;
  // An address may carry a search: cities.html#Мурманск.
  if (location.hash.length > 1) field.value = decodeURIComponent(location.hash.slice(1));
  // The whole table goes at the first key of a search, while the user types, so that the answer
  // after the pause lays out only the rows found.
  field.addEventListener("input", function () {
    clearTimeout(pending);
    if (folded(field.value) !== "" && !whole.hidden) whole.hidden = true;
    pending = setTimeout(function () { filter(true); }, PauseMilliseconds);
  });
  // Enter searches at once; the same text is not searched, nor said, again.
  field.addEventListener("change", function () {
    clearTimeout(pending);
    filter(true);
  });
  filter(false);
  field.focus();
})();
</script>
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

// "30 мин", "1 ч", "1 ч 30 мин".
std::string Span(int minutes) {
  const int hours = minutes / MinutesPerHour;
  const int rest = minutes % MinutesPerHour;
  std::string text = hours != 0 ? std::to_string(hours) + " ч" : "";
  if (rest != 0) text += (text.empty() ? "" : " ") + std::to_string(rest) + " мин";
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
  if (entry.addMinutes > 0) note += " к найденным временам прибавьте " + Span(entry.addMinutes);
  if (entry.addMinutes < 0) note += " от найденных времён отнимите " + Span(-entry.addMinutes);
  return note;
}

std::string CitiesPageHtml(const std::vector<CityRow>& rows) {
  std::string page = Head;
  for (const CityRow& row : rows) {
    const std::string latin =
        row.latin.empty() ? std::string() : " data-latin=\"" + Escaped(row.latin) + "\"";
    // The region of a city that shares its name stands apart from the name, which is searched.
    const std::string city = row.namedByRegion
                                 ? "<td>" + Escaped(row.city) + " <span class=\"region\">(" +
                                       Escaped(row.region) + ")</span></td>"
                                 : Cell(row.city);
    page += "<tr" + latin + ">" + Cell(row.country) + city + AngleCells(row.coordinates.latitude) +
            AngleCells(row.coordinates.longitude) + Cell(std::to_string(row.entry.zone), "n") +
            Cell(ZoneNote(row)) + "</tr>\n";
  }
  return page + Foot;
}

}  // namespace ortivo
