#include "formats/sight_svg.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/arithmetic.h"
#include "engine/units.h"

namespace ortivo {

namespace {

constexpr double Size = 560;   // pixels: the square plotting frame
constexpr double Margin = 64;  // room for the labels round the frame
constexpr double Footer = 72;  // room for the scale of miles and the legend
constexpr double SheetWidth = Size + 2 * Margin;
constexpr double SheetHeight = Size + 2 * Margin + Footer;
constexpr double RadiansPerDegree = std::numbers::pi / 180;
// The half side of the plotted area: the farthest point plotted with room round it, rounded up to
// one of these many miles.
constexpr std::array<double, 9> HalfSides = {5, 10, 15, 20, 30, 50, 75, 100, 150};
constexpr double RoomRound = 1.4;
// The grid's step in arc minutes for each half side (about five lines a side).
constexpr std::array<double, 9> GridSteps = {2, 5, 5, 10, 10, 20, 30, 30, 60};
// A line's number stands where the line leaves the frame toward north or east, this far inside
// the frame and this far beside the line.
constexpr double TagInset = 24;  // pixels
constexpr double TagAside = 10;  // pixels
constexpr char LineColour[] = "#1f4e9c";
constexpr char FixColour[] = "#c0392b";
constexpr char GridColour[] = "#b8c4d6";

std::string N(double value) { return NumberText(RoundToDecimals(value, 2), '.'); }

// Mercator's meridional parts: arc minutes of the equator from it to a latitude.
double MeridionalParts(double latitude) {
  return std::log(std::tan(std::numbers::pi / 4 + latitude * RadiansPerDegree / 2)) /
         RadiansPerDegree * MinutesPerDegree;
}

struct Projection {
  precise::ChartPoint centre;
  double scale;  // pixels an arc minute of longitude

  double x(double longitude) const {
    const double turned = std::remainder(longitude - centre.longitude, FullCircle);
    return Margin + Size / 2 + turned * MinutesPerDegree * scale;
  }
  double y(double latitude) const {
    return Margin + Size / 2 -
           (MeridionalParts(latitude) - MeridionalParts(centre.latitude)) * scale;
  }
};

std::string GridLabel(double minutes, char positive, char negative) {
  const double whole = std::fabs(std::round(minutes));
  const int degrees = static_cast<int>(whole / MinutesPerDegree);
  const int rest = static_cast<int>(whole) % MinutesPerDegree;
  return std::to_string(degrees) + "°" + (rest < 10 ? "0" : "") + std::to_string(rest) + "′ " +
         (minutes < 0 ? negative : positive);
}

// The share of the way from a point inside the frame toward another at which the way comes to
// TagInset from the frame's edge.
double LeavingAt(double x0, double y0, double x1, double y1) {
  const double low = Margin + TagInset, high = Margin + Size - TagInset;
  double t = 1;
  for (const auto& [from, to] : {std::pair{x0, x1}, std::pair{y0, y1}}) {
    const double d = to - from;
    if (d > 0) t = std::min(t, (high - from) / d);
    if (d < 0) t = std::min(t, (low - from) / d);
  }
  return std::max(0.0, t);
}

std::string Line(double x1, double y1, double x2, double y2, const std::string& style) {
  return "<line x1=\"" + N(x1) + "\" y1=\"" + N(y1) + "\" x2=\"" + N(x2) + "\" y2=\"" + N(y2) +
         "\" " + style + "/>\n";
}

std::string Text(double x, double y, const std::string& anchor, const std::string& text) {
  return "<text x=\"" + N(x) + "\" y=\"" + N(y) + "\" text-anchor=\"" + anchor + "\">" + text +
         "</text>\n";
}

}  // namespace

std::string SightSvg(const precise::ChartPoint& dr, const SightAnswer& a) {
  // The lines about the position of the last sight's reduction: an earlier line reduced from the
  // position run back keeps its intercept and azimuth when advanced.
  std::vector<precise::PositionLine> lines;
  for (const ReducedSight& s : a.sights) {
    if (!a.noon) lines.push_back(s.line);
  }
  const precise::ChartPoint reference = lines.empty() ? dr : lines.back().from;
  std::vector<precise::ChartPoint> points = {dr, reference};
  std::vector<precise::ChartPoint> advanced;
  for (const precise::PositionLine& line : lines) {
    advanced.push_back(precise::RunAlong(reference, line.azimuth, line.intercept));
    points.push_back(advanced.back());
  }
  std::optional<precise::ChartPoint> fix;
  if (a.fix && a.fix->fix) fix = a.fix->fix;
  if (a.noon) fix = precise::ChartPoint{a.noon->latitude, dr.longitude};
  if (fix) points.push_back(*fix);

  const precise::ChartPoint other = fix ? *fix : advanced.empty() ? dr : advanced.back();
  const precise::ChartPoint centre{
      (dr.latitude + other.latitude) / 2,
      dr.longitude + std::remainder(other.longitude - dr.longitude, FullCircle) / 2};
  double farthest = 0;
  for (const precise::ChartPoint& p : points) {
    farthest = std::max(farthest, precise::BearingOf(centre, p).miles);
  }
  std::size_t side = 0;
  while (side + 1 < HalfSides.size() && HalfSides[side] < farthest * RoomRound) ++side;
  const double halfSide = HalfSides[side];
  const double secant = 1 / std::cos(centre.latitude * RadiansPerDegree);
  // A mile at the centre's latitude is secant arc minutes of longitude.
  const Projection map{centre, Size / 2 / (halfSide * secant)};

  std::string svg =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
      N(SheetWidth) + "\" height=\"" + N(SheetHeight) + "\" viewBox=\"0 0 " + N(SheetWidth) + " " +
      N(SheetHeight) + "\" font-family=\"Liberation Sans, Arial, sans-serif\" font-size=\"12\">\n";
  svg += "<title>Лист прокладки: линии положения по Солнцу</title>\n";
  svg += "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
  svg += "<clipPath id=\"frame\"><rect x=\"" + N(Margin) + "\" y=\"" + N(Margin) + "\" width=\"" +
         N(Size) + "\" height=\"" + N(Size) + "\"/></clipPath>\n";

  // The grid: parallels and meridians every step, labelled at the frame's left and foot.
  const double step = GridSteps[side];
  const std::string gridStyle = "stroke=\"" + std::string(GridColour) + "\" stroke-width=\"1\"";
  svg += "<g clip-path=\"url(#frame)\">\n";
  const double northMost = centre.latitude + 2 * halfSide / MinutesPerDegree;
  const double southMost = centre.latitude - 2 * halfSide / MinutesPerDegree;
  std::string labels;
  for (double m = std::ceil(southMost * MinutesPerDegree / step) * step;
       m <= northMost * MinutesPerDegree; m += step) {
    const double y = map.y(m / MinutesPerDegree);
    svg += Line(Margin, y, Margin + Size, y, gridStyle);
    if (y >= Margin && y <= Margin + Size) {
      labels += Text(Margin - 6, y + 4, "end", GridLabel(m, 'N', 'S'));
    }
  }
  const double lonSpan = 2 * halfSide * secant / MinutesPerDegree;
  for (double m = std::ceil((centre.longitude - lonSpan) * MinutesPerDegree / step) * step;
       m <= (centre.longitude + lonSpan) * MinutesPerDegree; m += step) {
    const double x = map.x(m / MinutesPerDegree);
    svg += Line(x, Margin, x, Margin + Size, gridStyle);
    if (x >= Margin && x <= Margin + Size) {
      const double wrapped = std::remainder(m, FullCircle * MinutesPerDegree);
      labels += Text(x, Margin + Size + 16, "middle", GridLabel(wrapped, 'E', 'W'));
    }
  }

  // The lines of position, long enough to cross the frame, each with its intercept from the
  // reference position and its number.
  const std::string lineStyle = "stroke=\"" + std::string(LineColour) + "\" stroke-width=\"2\"";
  const std::string interceptStyle =
      "stroke=\"" + std::string(LineColour) + "\" stroke-width=\"1\" stroke-dasharray=\"6 4\"";
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const precise::ChartPoint& p = advanced[i];
    const precise::ChartPoint one = precise::RunAlong(p, lines[i].direction, 4 * halfSide);
    const precise::ChartPoint other =
        precise::RunAlong(p, lines[i].direction + FullCircle / 2.0, 4 * halfSide);
    svg += Line(map.x(one.longitude), map.y(one.latitude), map.x(other.longitude),
                map.y(other.latitude), lineStyle);
    svg += Line(map.x(reference.longitude), map.y(reference.latitude), map.x(p.longitude),
                map.y(p.latitude), interceptStyle);
    const double px = map.x(p.longitude), py = map.y(p.latitude);
    const double dx = map.x(one.longitude) - px, dy = map.y(one.latitude) - py;
    const double t = LeavingAt(px, py, px + dx, py + dy);
    const double length = std::hypot(dx, dy);
    svg += "<text x=\"" + N(px + t * dx - dy / length * TagAside) + "\" y=\"" +
           N(py + t * dy + dx / length * TagAside + 4) + "\" text-anchor=\"middle\" fill=\"" +
           LineColour + "\" font-weight=\"bold\">" + std::to_string(i + 1) + "</text>\n";
  }
  if (a.noon) {
    const double y = map.y(a.noon->latitude);
    svg += Line(Margin, y, Margin + Size, y, lineStyle);
  }
  svg += "</g>\n";
  svg += "<rect x=\"" + N(Margin) + "\" y=\"" + N(Margin) + "\" width=\"" + N(Size) +
         "\" height=\"" + N(Size) + "\" fill=\"none\" stroke=\"#333333\" stroke-width=\"1.5\"/>\n";
  svg += labels;

  // The dead reckoning: a circle with its dot; the fix: a circle in red with its dot.
  const double drX = map.x(dr.longitude), drY = map.y(dr.latitude);
  svg += "<circle cx=\"" + N(drX) + "\" cy=\"" + N(drY) +
         "\" r=\"7\" fill=\"none\" stroke=\"#000000\" stroke-width=\"1.5\"/>\n";
  svg += "<circle cx=\"" + N(drX) + "\" cy=\"" + N(drY) + "\" r=\"2\" fill=\"#000000\"/>\n";
  svg += Text(drX + 10, drY + 16, "start", "Счислимое место");
  if (fix) {
    const double fx = map.x(fix->longitude), fy = map.y(fix->latitude);
    svg += "<circle cx=\"" + N(fx) + "\" cy=\"" + N(fy) + "\" r=\"7\" fill=\"none\" stroke=\"" +
           FixColour + "\" stroke-width=\"2\"/>\n";
    svg +=
        "<circle cx=\"" + N(fx) + "\" cy=\"" + N(fy) + "\" r=\"2\" fill=\"" + FixColour + "\"/>\n";
    svg += "<text x=\"" + N(fx + 10) + "\" y=\"" + N(fy - 10) + "\" fill=\"" + FixColour + "\">" +
           (a.noon ? "Широта" : "Обсервация") + "</text>\n";
  }

  // The latitude's scale of miles: a mile is an arc minute of latitude at the sheet's middle.
  double scaleMiles = halfSide;
  const double scaleLength = scaleMiles * secant * map.scale;
  const double scaleY = Margin + Size + 44;
  svg +=
      Line(Margin, scaleY, Margin + scaleLength, scaleY, "stroke=\"#000000\" stroke-width=\"2\"");
  for (int tick = 0; tick <= 5; ++tick) {
    const double x = Margin + scaleLength * tick / 5;
    svg += Line(x, scaleY - 5, x, scaleY + 5, "stroke=\"#000000\" stroke-width=\"1\"");
  }
  svg += Text(
      Margin + scaleLength + 8, scaleY + 4, "start",
      N(scaleMiles) + " миль (минут широты на " + GridLabel(centre.latitude * 60, 'N', 'S') + ")");
  svg += Text(Margin, Margin - 24, "start",
              a.noon             ? "Полуденная широта"
              : lines.size() > 1 ? "Обсервация по Солнцу"
                                 : "Линия положения по Солнцу");
  svg += "</svg>\n";
  return svg;
}

}  // namespace ortivo
