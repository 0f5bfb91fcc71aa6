// A still picture of the window: an SVG drawing at its natural size, rendered at the screen's
// device pixel ratio so it stays sharp, with a transparent background. It reports the presses,
// releases and clicks (ClickRule) of any mouse button.
//
// A picture that is a button is also one for the keyboard and for assistive technology: Tab
// reaches it, a focus frame shows it has the focus, and Space or Enter activate it. An
// unavailable button (the inactive seagull) is a button that nothing reaches or activates.
#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

#include "ui/click_rule.h"

namespace ortivo {

class SvgPicture : public QWidget {
  Q_OBJECT

 public:
  // A missing drawing leaves the picture empty, at its size.
  SvgPicture(const QString& resource, const QSize& size, QWidget* parent);

  // A button named for a screen reader; only an available one takes the focus.
  void makeButton(const QString& accessibleName, bool available);
  bool isButton() const { return button_; }
  bool isAvailable() const { return button_ && available_; }
  // The keyboard's and the screen reader's press of an available button.
  void activate();

 signals:
  void pressed();
  // Where the pointer is at the release, in global coordinates.
  void released(const QPoint& globalPosition);
  // A press and a release both on the picture.
  void clicked();
  void activated();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QString resource_;
  QPixmap rendered_;
  qreal renderedRatio_ = 0;  // the ratio rendered_ was drawn for; 0: not yet
  ClickRule clickRule_;
  bool button_ = false;
  bool available_ = false;
};

}  // namespace ortivo
