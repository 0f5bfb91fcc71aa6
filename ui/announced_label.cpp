#include "ui/announced_label.h"

#include <QAccessible>

#include "ui/label_text.h"

namespace ortivo {

AnnouncedLabel::AnnouncedLabel(QWidget* parent) : QLabel(parent) {}

void AnnouncedLabel::announce(const QString& text) {
  SetLabelText(*this, text);
  // A hidden line tells of its showing itself; a shown one is shown to the screen reader again.
  if (isHidden()) {
    show();
    return;
  }
  QAccessibleEvent shown(this, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

}  // namespace ortivo
