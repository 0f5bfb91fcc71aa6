// An announced line (AnnouncedLabel) as assistive technology sees it: a notification named by its
// text.
#pragma once

#include <QAccessibleWidget>

namespace ortivo {

class AnnouncedLabel;

class AnnouncedLabelAccessible : public QAccessibleWidget {
 public:
  explicit AnnouncedLabelAccessible(AnnouncedLabel* label);

  QString text(QAccessible::Text which) const override;
};

}  // namespace ortivo
