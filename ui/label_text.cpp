#include "ui/label_text.h"

#include <QLabel>

namespace ortivo {

void SetLabelText(QLabel& label, const QString& text) {
  label.setText(text);
  label.adjustSize();
}

void SetLineText(QLabel& line, const QString& text) {
  SetLabelText(line, text);
  line.setVisible(!text.isEmpty());
}

}  // namespace ortivo
