// The colours of the window's controls, from the layout and from the desktop's palette.
#pragma once

#include <QColor>

#include "present/layout_units.h"

class QPushButton;
class QWidget;

namespace ortivo {

void SetTextColour(QWidget& widget, const QColor& colour);

// A colour of the layout, 0xRRGGBB.
inline QColor ColourOf(Rgb colour) {
  return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour));
}

// The classic application-workspace colour of a button face is a mid grey: the palette's Mid.
void SetWorkspaceFace(QPushButton& button);

}  // namespace ortivo
