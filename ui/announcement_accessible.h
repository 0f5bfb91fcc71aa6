// One announcement of an announced line (AnnouncedLabel) as assistive technology sees it: a
// notification that holds the text written at that moment, whatever the line says by the time
// the screen reader asks. A screen reader reads an object's name when it takes up the event, and
// a year report may have replaced its wait text by then.
#pragma once

#include <QAccessibleObject>
#include <QPointer>
#include <QString>

class QWidget;

namespace ortivo {

class AnnouncementAccessible : public QAccessibleObject {
 public:
  // holder is the object the announcement lives with; line the label it was written into.
  AnnouncementAccessible(QObject* holder, QString text, QWidget* line);

  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int index) const override;
  int childCount() const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QString text(QAccessible::Text which) const override;
  QAccessible::Role role() const override;
  QAccessible::State state() const override;
  QRect rect() const override;

 private:
  QString text_;
  QPointer<QWidget> line_;
};

}  // namespace ortivo
