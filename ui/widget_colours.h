// The colours of the window's controls, from the layout and from the desktop's palette.
#pragma once

class QColor;
class QPushButton;
class QWidget;

namespace ortivo {

void SetTextColour(QWidget& widget, const QColor& colour);

// The classic application-workspace colour of a button face is a mid grey: the palette's Mid.
void SetWorkspaceFace(QPushButton& button);

}  // namespace ortivo
