// What makes a control a button for the mouse and the keyboard, for the controls that are not Qt's
// buttons (the pictures and the coordinates link): the click, the keys that press it and the frame
// that shows it has the focus.
#pragma once

class QKeyEvent;
class QMouseEvent;
class QPainter;
class QWidget;

namespace ortivo {

// A click is a press and a release of a mouse button both on the control, as buttons behave
// everywhere: a release outside it clicks nothing. The second press of a double click is no press
// (Qt delivers it as a double-click event), so a double click is one click.
class ClickRule {
 public:
  void press() { pressedHere_ = true; }
  // True when this release ends a click on the widget.
  bool release(const QWidget& widget, const QMouseEvent& event);

 private:
  bool pressedHere_ = false;
};

// Space, Return and the keypad's Enter, without Ctrl or Alt.
bool IsActivationKey(const QKeyEvent& event);

// The classic dotted focus rectangle in the text colour, inset from the widget's edges by the given
// pixels, drawn last over its content when the widget has the focus. The style's own frame is a
// pale tint that vanishes on the light pictures and on the button face.
void DrawFocusFrame(QPainter& painter, const QWidget& widget, int inset = 0);

}  // namespace ortivo
