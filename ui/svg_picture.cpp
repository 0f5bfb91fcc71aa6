#include "ui/svg_picture.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/svg_pixmap.h"

namespace ortivo {

SvgPicture::SvgPicture(const QString& resource, const QSize& size, QWidget* parent)
    : QWidget(parent), resource_(resource) {
  setFixedSize(size);
}

void SvgPicture::paintEvent(QPaintEvent*) {
  const qreal ratio = devicePixelRatioF();
  if (ratio != renderedRatio_) {
    rendered_ = RenderSvg(resource_, size(), ratio);
    renderedRatio_ = ratio;
  }
  if (rendered_.isNull()) return;
  QPainter painter(this);
  painter.drawPixmap(0, 0, rendered_);
}

void SvgPicture::mousePressEvent(QMouseEvent* event) {
  pressedHere_ = true;
  event->accept();
  emit pressed();
}

void SvgPicture::mouseReleaseEvent(QMouseEvent* event) {
  const bool click = pressedHere_ && rect().contains(event->position().toPoint());
  pressedHere_ = false;
  event->accept();
  emit released();
  if (click) emit clicked();
}

}  // namespace ortivo
