#include "ui/label_text.h"

#include <QLabel>

namespace ortivo {

void SetLabelText(QLabel& label, const QString& text) {
  label.setText(text);
  label.adjustSize();
}

}  // namespace ortivo
