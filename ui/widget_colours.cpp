#include "ui/widget_colours.h"

#include <QPushButton>

namespace ortivo {

void SetTextColour(QWidget& widget, const QColor& colour) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::WindowText, colour);
  widget.setPalette(palette);
}

void SetWorkspaceFace(QPushButton& button) {
  QPalette palette = button.palette();
  palette.setColor(QPalette::Button, palette.color(QPalette::Mid));
  button.setPalette(palette);
}

}  // namespace ortivo
