// Paints the gradient caption: bands from black to the caption colour, the icon and the white
// title, composed off-screen and shown in one copy.
#pragma once

#include <QFont>
#include <QIcon>
#include <QString>

#include "caption/caption_geometry.h"
#include "caption/gradient_table.h"

class QPainter;
class QRect;

namespace ortivo {

// Everything one paint draws; tests fill it with their own values.
struct GradientCaption {
  int windowWidth = 0;     // WW, in the target's logical pixels
  CaptionMetrics metrics;  // F, C, B, BH
  Rgb endColour;           // the active or the inactive caption colour
  QString title;           // the window's title as it is; the painter prepares it
  QIcon icon;              // a null icon: the window has none
  QFont font;              // the caption font
};

// Paints the caption onto target in window coordinates, at the target's device pixel ratio. Only
// the geometry's copied block of the target is touched, in one draw of the composed surface; parts
// of that block that the caption leaves unpainted keep what the target held. The icon is drawn over
// black in (B - 2) x (BH - 2), so its transparent parts come out black; the title is white, single
// line, vertically centred and cut with an ellipsis to its rectangle.
void PaintGradientCaption(QPainter& target, const GradientCaption& caption);

QRect ToQRect(const PixelRect& rect);

}  // namespace ortivo
