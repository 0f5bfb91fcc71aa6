// A push button that shows it has the focus with the same dotted frame as the picture buttons, a
// few pixels inside its edge as the classic buttons drew it: the style's own focus mark is a pale
// tint that the button face hides.
#pragma once

#include <QPushButton>

namespace ortivo {

class FramedPushButton : public QPushButton {
  Q_OBJECT

 public:
  FramedPushButton(const QString& text, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace ortivo
