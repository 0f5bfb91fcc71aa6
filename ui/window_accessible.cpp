#include "ui/window_accessible.h"

#include <QLabel>

namespace ortivo {

WindowAccessible::WindowAccessible(QWidget* window)
    : QAccessibleWidget(window, QAccessible::Window) {}

QAccessible::Role WindowAccessible::role() const {
  return widget()->isWindow() ? QAccessible::Window : QAccessible::Client;
}

int WindowAccessible::childCount() const { return int(children().size()); }

QAccessibleInterface* WindowAccessible::child(int index) const {
  const QWidgetList shown = children();
  if (index < 0 || index >= shown.size()) return nullptr;
  return QAccessible::queryAccessibleInterface(shown[index]);
}

int WindowAccessible::indexOfChild(const QAccessibleInterface* child) const {
  if (child == nullptr) return -1;
  return int(children().indexOf(qobject_cast<QWidget*>(child->object())));
}

QWidgetList WindowAccessible::children() const {
  QWidgetList shown;
  for (QObject* object : widget()->children()) {
    auto* control = qobject_cast<QWidget*>(object);
    if (control == nullptr || control->isWindow()) continue;
    if (qobject_cast<QLabel*>(control) && control->isHidden()) continue;
    shown << control;
  }
  return shown;
}

}  // namespace ortivo
