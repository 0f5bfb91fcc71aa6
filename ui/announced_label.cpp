#include "ui/announced_label.h"

#include <QAccessible>

#include "ui/announcement_accessible.h"
#include "ui/label_text.h"

namespace ortivo {

namespace {

// A screen reader takes up an event within a moment; a few more than one report's or one
// Compute's announcements are kept, the older ones go.
constexpr std::size_t KeptAnnouncements = 8;

}  // namespace

AnnouncedLabel::AnnouncedLabel(QWidget* parent) : QLabel(parent) {}

void AnnouncedLabel::announce(const QString& text) {
  SetLabelText(*this, text);
  show();
  speak(text);
}

void AnnouncedLabel::speak(const QString& text) {
  auto* holder = new QObject(this);
  auto* announcement = new AnnouncementAccessible(holder, text, this);
  QAccessible::registerAccessibleInterface(announcement);
  QAccessibleEvent shown(announcement, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
  announcements_.push_back(holder);
  if (announcements_.size() > KeptAnnouncements) {
    delete announcements_.front();  // its interface goes with it
    announcements_.pop_front();
  }
}

}  // namespace ortivo
