// The main window as assistive technology sees it: a frame where it is the top-level window (a
// panel inside the frame that paints its caption), whose children are its controls in the order
// they were made, without the hidden labels: an empty result line is nothing to read.
#pragma once

#include <QAccessibleWidget>

namespace ortivo {

class WindowAccessible : public QAccessibleWidget {
 public:
  explicit WindowAccessible(QWidget* window);

  QAccessible::Role role() const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;

 private:
  QWidgetList children() const;
};

}  // namespace ortivo
