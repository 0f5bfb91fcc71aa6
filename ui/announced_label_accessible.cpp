#include "ui/announced_label_accessible.h"

#include "ui/announced_label.h"

namespace ortivo {

AnnouncedLabelAccessible::AnnouncedLabelAccessible(AnnouncedLabel* label)
    : QAccessibleWidget(label, QAccessible::Notification) {}

QString AnnouncedLabelAccessible::text(QAccessible::Text which) const {
  if (which == QAccessible::Name) return static_cast<const AnnouncedLabel*>(widget())->text();
  return QAccessibleWidget::text(which);
}

}  // namespace ortivo
