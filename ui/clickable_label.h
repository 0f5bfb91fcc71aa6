// A label that reports a click: a press and a release of a mouse button both on the label.
#pragma once

#include <QLabel>

namespace ortivo {

class ClickableLabel : public QLabel {
  Q_OBJECT

 public:
  explicit ClickableLabel(QWidget* parent);

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool pressedHere_ = false;
};

}  // namespace ortivo
