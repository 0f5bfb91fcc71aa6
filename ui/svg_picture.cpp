#include "ui/svg_picture.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "ui/svg_pixmap.h"

namespace ortivo {

SvgPicture::SvgPicture(const QString& resource, const QSize& size, QWidget* parent)
    : QWidget(parent), resource_(resource) {
  setFixedSize(size);
}

void SvgPicture::makeButton(const QString& accessibleName, bool available) {
  button_ = true;
  available_ = available;
  setAccessibleName(accessibleName);
  // Tab only: a mouse press keeps the focus where it was, as it always did.
  setFocusPolicy(available ? Qt::TabFocus : Qt::NoFocus);
}

void SvgPicture::activate() {
  if (isAvailable()) emit activated();
}

void SvgPicture::paintEvent(QPaintEvent*) {
  const qreal ratio = devicePixelRatioF();
  if (ratio != renderedRatio_) {
    rendered_ = RenderSvg(resource_, size(), ratio);
    renderedRatio_ = ratio;
  }
  QPainter painter(this);
  if (!rendered_.isNull()) painter.drawPixmap(0, 0, rendered_);
  DrawFocusFrame(painter, *this);
}

void SvgPicture::mousePressEvent(QMouseEvent* event) {
  clickRule_.press();
  event->accept();
  emit pressed();
}

// The default would take the second press of a double click for a press of its own: two clicks,
// two reports. The release that follows finds no press and clicks nothing.
void SvgPicture::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

void SvgPicture::mouseReleaseEvent(QMouseEvent* event) {
  const bool click = clickRule_.release(*this, *event);
  event->accept();
  emit released(event->globalPosition().toPoint());
  if (click) emit clicked();
}

void SvgPicture::keyPressEvent(QKeyEvent* event) {
  if (IsActivationKey(*event) && isAvailable()) {
    event->accept();
    if (!event->isAutoRepeat()) activate();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace ortivo
