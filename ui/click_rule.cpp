#include "ui/click_rule.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

namespace ortivo {

bool ClickRule::release(const QWidget& widget, const QMouseEvent& event) {
  const bool click = pressedHere_ && widget.rect().contains(event.position().toPoint());
  pressedHere_ = false;
  return click;
}

bool IsActivationKey(const QKeyEvent& event) {
  if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  const int key = event.key();
  return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

void DrawFocusFrame(QPainter& painter, const QWidget& widget, int inset) {
  if (!widget.hasFocus()) return;
  painter.save();
  painter.setPen(QPen(widget.palette().color(QPalette::WindowText), 1, Qt::DotLine));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(widget.rect().adjusted(inset, inset, -1 - inset, -1 - inset));
  painter.restore();
}

}  // namespace ortivo
