#include "ui/announcement_accessible.h"

#include <QWidget>
#include <utility>

namespace ortivo {

AnnouncementAccessible::AnnouncementAccessible(QObject* holder, QString text, QWidget* line)
    : QAccessibleObject(holder), text_(std::move(text)), line_(line) {}

QAccessibleInterface* AnnouncementAccessible::parent() const {
  return line_ ? QAccessible::queryAccessibleInterface(line_.data()) : nullptr;
}

QAccessibleInterface* AnnouncementAccessible::child(int) const { return nullptr; }

int AnnouncementAccessible::childCount() const { return 0; }

int AnnouncementAccessible::indexOfChild(const QAccessibleInterface*) const { return -1; }

QString AnnouncementAccessible::text(QAccessible::Text which) const {
  return which == QAccessible::Name ? text_ : QString();
}

QAccessible::Role AnnouncementAccessible::role() const { return QAccessible::Notification; }

QAccessible::State AnnouncementAccessible::state() const { return {}; }

QRect AnnouncementAccessible::rect() const {
  if (!line_) return {};
  return QRect(line_->mapToGlobal(QPoint(0, 0)), line_->size());
}

}  // namespace ortivo
