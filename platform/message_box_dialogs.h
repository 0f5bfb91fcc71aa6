// The program's message boxes as QMessageBox, with Russian button texts.
#pragma once

#include "platform/dialogs.h"

namespace ortivo {

class MessageBoxDialogs : public Dialogs {
 public:
  void showWarning(QWidget* parent, const QString& text) override;
  bool askYesNo(QWidget* parent, const QString& question) override;
};

}  // namespace ortivo
