// The year at a glance: one column a day, the clock time of the date from 0 h at the foot to 24 h
// at the head, and in each column the night with the astronomical, nautical and civil twilight and
// the day laid over it, lighter and lighter, as the day's events bound them.
#include <array>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string_view>

#include "engine/units.h"
#include "formats/year_tables.h"
#include "present/day_words.h"

namespace ortivo {

namespace {

constexpr double ColumnWidth = 3;  // pixels a day
// Each band but the last column's reaches across the next column, which paints over it in the same
// layer: so no seam of the layer below shows between columns at any scale.
constexpr double ColumnOverlap = ColumnWidth;
constexpr double HourHeight = 20;  // pixels an hour
constexpr double Left = 56;        // room for the hour labels
constexpr double Top = 64;         // room for the title and the legend
constexpr double Bottom = 40;      // room for the month names
constexpr double Right = 16;
constexpr int HourLabelStep = 3;

constexpr char NightColour[] = "#0b1d3a";
constexpr char AstronomicalColour[] = "#23406e";
constexpr char NauticalColour[] = "#4a6fa5";
constexpr char CivilColour[] = "#93b5d9";
constexpr char DayColour[] = "#f6d365";
constexpr char GridColour[] = "#ffffff";
constexpr char PreciseColour[] = "#c0392b";  // the precise rising and setting, over the bands

constexpr std::array<const char*, 12> MonthNames = {"январь",   "февраль", "март",   "апрель",
                                                    "май",      "июнь",    "июль",   "август",
                                                    "сентябрь", "октябрь", "ноябрь", "декабрь"};

// Two decimals at most, with a point in every locale: printf writes the locale's decimal point,
// which is put back to a point.
std::string Number(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", value);
  std::string s = text;
  const std::string_view point = std::localeconv()->decimal_point;
  if (const std::size_t at = s.find(point);
      !point.empty() && point != "." && at != std::string::npos) {
    s.replace(at, point.size(), ".");
  }
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}

double Y(double hours) { return Top + (HoursPerDay - hours) * HourHeight; }

struct Column {
  std::string date;  // ISO, on every band of the day
  double x;
  double width;
};

// The bands lie in layers, each drawn for the whole year before the next, lighter one: within a
// layer a day's band overlaps its neighbour of the same colour.
enum Layer { NightLayer, AstronomicalLayer, NauticalLayer, CivilLayer, DayLayer, LayerCount };
using Layers = std::array<std::string, LayerCount>;
constexpr std::array<const char*, LayerCount> LayerColours = {
    NightColour, AstronomicalColour, NauticalColour, CivilColour, DayColour};
constexpr std::array<const char*, LayerCount> LayerNames = {"night", "astronomical", "nautical",
                                                            "civil", "day"};

std::string Rect(const Column& c, double from, double to) {
  return "<rect data-date=\"" + c.date + "\" x=\"" + Number(c.x) + "\" y=\"" + Number(Y(to)) +
         "\" width=\"" + Number(c.width) + "\" height=\"" + Number((to - from) * HourHeight) +
         "\"/>\n";
}

// A band from one clock time to another on the clock of the date; when the two fall on different
// days, the band runs past midnight and shows at both ends of the column.
std::string Band(const Column& c, const ClockTime& from, const ClockTime& to) {
  if (from.day == to.day) return Rect(c, from.hours(), to.hours());
  return Rect(c, from.hours(), HoursPerDay) + Rect(c, 0, to.hours());
}

std::string TwilightBand(const Column& c, const Twilight& twilight) {
  // A limit not reached: the Sun stays above it all night, the band fills the column.
  if (!twilight.happens()) return Rect(c, 0, HoursPerDay);
  return Band(c, twilight.begin, twilight.end);
}

void AddDay(const YearDay& day, const Column& c, Layers& layers) {
  const DayEvents& e = day.events;
  if (e.kind == DayKind::PolarNight) {
    layers[NightLayer] += Rect(c, 0, HoursPerDay);
    return;
  }
  if (e.kind == DayKind::PolarDay) {
    layers[DayLayer] += Rect(c, 0, HoursPerDay);
    return;
  }
  layers[AstronomicalLayer] += TwilightBand(c, e.astronomical);
  layers[NauticalLayer] += TwilightBand(c, e.nautical);
  layers[CivilLayer] += TwilightBand(c, e.civil);
  layers[DayLayer] += Band(c, e.rise, e.set);
}

std::string Text(double x, double y, const std::string& text, const char* anchor, int size) {
  return "<text x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" text-anchor=\"" + anchor +
         "\" font-size=\"" + std::to_string(size) + "\">" + text + "</text>\n";
}

// The characters of a UTF-8 text: its bytes that start one.
double Characters(const std::string& text) {
  double count = 0;
  for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return count;
}

std::string Legend(double x, double y) {
  const std::array<std::pair<const char*, const char*>, 5> keys = {{
      {DayColour, "день"},
      {CivilColour, "гражданские сумерки"},
      {NauticalColour, "навигационные"},
      {AstronomicalColour, "астрономические"},
      {NightColour, "ночь"},
  }};
  std::string legend;
  for (const auto& [colour, name] : keys) {
    legend += "<rect x=\"" + Number(x) + "\" y=\"" + Number(y - 10) +
              "\" width=\"12\" height=\"12\" stroke=\"#000\" stroke-width=\"0.5\" fill=\"" +
              colour + "\"/>\n";
    legend += Text(x + 16, y, name, "start", 12);
    x += 32 + 7.5 * Characters(name);
  }
  return legend;
}

// The precise rising (or setting) of each day as a line through the columns' middles, broken where
// a day has none and where the time passes midnight (from the head of the column to its foot).
std::string PreciseLine(const std::vector<precise::PreciseDay>& precise, bool rising) {
  std::string lines;
  std::string points;
  std::optional<double> previous;  // hours
  const auto flush = [&] {
    if (!points.empty()) lines += "<polyline points=\"" + points + "\"/>\n";
    points.clear();
    previous.reset();
  };
  for (std::size_t i = 0; i < precise.size(); ++i) {
    const std::optional<double>& seconds = rising ? precise[i].sun.up : precise[i].sun.down;
    if (!seconds) {
      flush();
      continue;
    }
    // On the clock of the day it falls on, as the columns show the program's times.
    const double hours =
        std::fmod(*seconds / SecondsPerHour + HoursPerDay, static_cast<double>(HoursPerDay));
    if (previous && std::fabs(hours - *previous) > HoursPerDay / 2) flush();
    previous = hours;
    const double x = Left + ColumnWidth * (static_cast<double>(i) + 0.5);
    points += (points.empty() ? "" : " ") + Number(x) + "," + Number(Y(hours));
  }
  flush();
  return lines;
}

std::string PreciseLegend(double x, double y) {
  return "<line x1=\"" + Number(x) + "\" x2=\"" + Number(x + 12) + "\" y1=\"" + Number(y - 4) +
         "\" y2=\"" + Number(y - 4) + "\" stroke=\"" + PreciseColour + "\" stroke-width=\"2\"/>\n" +
         Text(x + 16, y, "точный расчет: восход и заход", "start", 12);
}

}  // namespace

std::string YearSvg(const std::vector<YearDay>& days, const YearPlace& place,
                    const std::vector<precise::PreciseDay>* precise) {
  const double plotWidth = ColumnWidth * static_cast<double>(days.size());
  const double width = Left + plotWidth + Right;
  const double height = Top + HoursPerDay * HourHeight + Bottom;
  const std::string year = days.empty() ? "" : Number(days.front().when.date.year);
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Number(width) + "\" height=\"" +
         Number(height) + "\" viewBox=\"0 0 " + Number(width) + " " + Number(height) +
         "\" font-family=\"Liberation Serif, Times New Roman, serif\">\n";
  const std::string title = "Восход, заход и сумерки " + year + ": " + PlaceTitle(place);
  svg += "<title>" + title + "</title>\n";
  svg += "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
  svg += Text(width / 2, 22, title, "middle", 18);
  svg += Legend(Left, 46);
  if (precise != nullptr) svg += PreciseLegend(Left + plotWidth - 220, 46);

  Layers layers;
  for (std::size_t i = 0; i < days.size(); ++i) {
    const bool last = i + 1 == days.size();
    AddDay(days[i],
           {IsoDate(days[i].when.date), Left + ColumnWidth * static_cast<double>(i),
            last ? ColumnWidth : ColumnWidth + ColumnOverlap},
           layers);
  }
  svg += "<rect id=\"plot\" x=\"" + Number(Left) + "\" y=\"" + Number(Y(HoursPerDay)) +
         "\" width=\"" + Number(plotWidth) + "\" height=\"" + Number(HoursPerDay * HourHeight) +
         "\" fill=\"" + NightColour + "\"/>\n";
  for (int layer = 0; layer < LayerCount; ++layer) {
    svg += "<g class=\"" + std::string(LayerNames[layer]) + "\" fill=\"" + LayerColours[layer] +
           "\">\n" + layers[layer] + "</g>\n";
  }

  // Hours up the side, months along the foot, with thin lines over the bands.
  svg += "<g class=\"grid\" stroke=\"" + std::string(GridColour) +
         "\" stroke-opacity=\"0.35\" stroke-width=\"0.5\">\n";
  for (int hour = 0; hour <= HoursPerDay; hour += HourLabelStep) {
    svg += "<line x1=\"" + Number(Left) + "\" x2=\"" + Number(Left + plotWidth) + "\" y1=\"" +
           Number(Y(hour)) + "\" y2=\"" + Number(Y(hour)) + "\"/>\n";
  }
  std::string labels;
  for (std::size_t i = 0; i < days.size(); ++i) {
    const CalendarDate& d = days[i].when.date;
    if (d.day != 1 && i != 0) continue;
    const double x = Left + ColumnWidth * static_cast<double>(i);
    svg += "<line x1=\"" + Number(x) + "\" x2=\"" + Number(x) + "\" y1=\"" + Number(Y(24)) +
           "\" y2=\"" + Number(Y(0)) + "\"/>\n";
    labels +=
        Text(x + 2, Y(0) + 16, MonthNames[static_cast<std::size_t>(d.month) - 1], "start", 12);
  }
  svg += "</g>\n";
  for (int hour = 0; hour <= HoursPerDay; hour += HourLabelStep) {
    labels += Text(Left - 6, Y(hour) + 4, std::to_string(hour) + " ч", "end", 12);
  }
  if (precise != nullptr) {
    svg += "<g class=\"precise\" fill=\"none\" stroke=\"" + std::string(PreciseColour) +
           "\" stroke-width=\"1.5\">\n" + PreciseLine(*precise, true) +
           PreciseLine(*precise, false) + "</g>\n";
  }
  svg += labels;
  svg += "</svg>\n";
  return svg;
}

}  // namespace ortivo
