// A line of the window whose every writing a screen reader speaks: the rising line (the result or
// the message of a Compute) and the status line of the year report. To assistive technology it
// is a notification, and each text written is shown to it anew: Orca speaks a notification when it
// becomes showing, while it drops the name changes of plain labels.
#pragma once

#include <QLabel>

namespace ortivo {

class AnnouncedLabel : public QLabel {
  Q_OBJECT

 public:
  explicit AnnouncedLabel(QWidget* parent);

  // Writes the text and shows the line, which announces it, even when the text is the one it
  // held: the same message after a second Compute is heard again.
  void announce(const QString& text);
};

}  // namespace ortivo
