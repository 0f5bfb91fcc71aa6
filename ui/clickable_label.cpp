#include "ui/clickable_label.h"

#include <QMouseEvent>

namespace ortivo {

ClickableLabel::ClickableLabel(QWidget* parent) : QLabel(parent) {}

void ClickableLabel::mousePressEvent(QMouseEvent* event) {
  pressedHere_ = true;
  event->accept();
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
  const bool click = pressedHere_ && rect().contains(event->position().toPoint());
  pressedHere_ = false;
  event->accept();
  if (click) emit clicked();
}

}  // namespace ortivo
