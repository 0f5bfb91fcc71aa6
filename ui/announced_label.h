// A line of the window whose every writing a screen reader speaks: the rising line (the result or
// the message of a Compute) and the status line of the year report. Each text written is shown
// to assistive technology as a notification of its own (AnnouncementAccessible): Orca speaks a
// notification when it becomes showing, while it drops the name changes of plain labels.
#pragma once

#include <QLabel>
#include <deque>

namespace ortivo {

class AnnouncedLabel : public QLabel {
  Q_OBJECT

 public:
  explicit AnnouncedLabel(QWidget* parent);

  // Writes the text, shows the line and announces the text, even when it is the one the line
  // held: the same message after a second Compute is heard again.
  void announce(const QString& text);

  // Announces a text without writing it: the line shows more than is said (a panel's lines,
  // of which the screen reader says the result).
  void speak(const QString& text);

 private:
  // The latest announcements, kept until a screen reader has surely read them.
  std::deque<QObject*> announcements_;
};

}  // namespace ortivo
