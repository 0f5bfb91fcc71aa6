#include "ui/framed_push_button.h"

#include <QPainter>

#include "ui/click_rule.h"

namespace ortivo {

namespace {

constexpr int FocusFrameInset = 3;  // pixels inside the button's edge

}  // namespace

FramedPushButton::FramedPushButton(const QString& text, QWidget* parent)
    : QPushButton(text, parent) {}

void FramedPushButton::paintEvent(QPaintEvent* event) {
  QPushButton::paintEvent(event);
  QPainter painter(this);
  DrawFocusFrame(painter, *this, FocusFrameInset);
}

}  // namespace ortivo
