#include "ui/clickable_label.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace ortivo {

ClickableLabel::ClickableLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
  // Tab only: a mouse press keeps the focus where it was. Given after the text: QLabel lays out the
  // text of a label that takes the focus in a text document of its own, which plain text does not
  // need (0.4 MB and a layout at the window's start).
  setFocusPolicy(Qt::TabFocus);
}

void ClickableLabel::click() { emit clicked(); }

void ClickableLabel::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  QPainter painter(this);
  DrawFocusFrame(painter, *this);
}

void ClickableLabel::mousePressEvent(QMouseEvent* event) {
  clickRule_.press();
  event->accept();
}

// Not a press: the default would make a double click two clicks.
void ClickableLabel::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (clickRule_.release(*this, *event)) emit clicked();
}

void ClickableLabel::keyPressEvent(QKeyEvent* event) {
  if (!IsActivationKey(*event)) {
    QLabel::keyPressEvent(event);
    return;
  }
  event->accept();
  if (!event->isAutoRepeat()) click();
}

}  // namespace ortivo
