// Modal message boxes of the program: a warning with one OK button, and a question with Yes and No.
#pragma once

#include "present/window_texts.h"  // the title and the buttons' texts

class QString;
class QWidget;

namespace ortivo {

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // Exclamation icon, one OK button; returns when it is closed. The text is complete (exclamation
  // word, line feed, message). parent may be null.
  virtual void showWarning(QWidget* parent, const QString& text) = 0;
  // Question icon, Yes and No; true for Yes.
  virtual bool askYesNo(QWidget* parent, const QString& question) = 0;
};

}  // namespace ortivo
