// A label that reports a click (ClickRule: a press and a release both on the label). It is a link
// for the keyboard too: Tab reaches it, a focus frame shows it has the focus, and Space or Enter
// click it.
#pragma once

#include <QLabel>

#include "ui/click_rule.h"

namespace ortivo {

class ClickableLabel : public QLabel {
  Q_OBJECT

 public:
  ClickableLabel(const QString& text, QWidget* parent);

  // The keyboard's and the screen reader's click.
  void click();

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  ClickRule clickRule_;
};

}  // namespace ortivo
