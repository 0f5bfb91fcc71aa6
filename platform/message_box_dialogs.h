// The program's message boxes as QMessageBox, with Russian button texts, the program's window icon
// and room in the title bar for the whole title.
#pragma once

#include <QIcon>
#include <functional>
#include <optional>

#include "platform/dialogs.h"

namespace ortivo {

class MessageBoxDialogs : public Dialogs {
 public:
  // windowIcon: the icon every box carries, that of the program's other windows.
  explicit MessageBoxDialogs(const QIcon& windowIcon);
  // The icon drawn by the first box that shows it: the program's start draws none.
  explicit MessageBoxDialogs(std::function<QIcon()> drawWindowIcon);

  void showWarning(QWidget* parent, const QString& text) override;
  bool askYesNo(QWidget* parent, const QString& question) override;

 private:
  const QIcon& windowIcon();

  std::function<QIcon()> drawWindowIcon_;
  std::optional<QIcon> windowIcon_;
};

}  // namespace ortivo
