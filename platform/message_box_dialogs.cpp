#include "platform/message_box_dialogs.h"

#include <QMessageBox>
#include <QPushButton>

namespace ortivo {

namespace {

constexpr char OkText[] = "OK";
constexpr char YesText[] = "Да";
constexpr char NoText[] = "Нет";

}  // namespace

void MessageBoxDialogs::showWarning(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::Warning, QString::fromUtf8(ShortProgramTitle), text,
                  QMessageBox::NoButton, parent);
  box.addButton(QString::fromUtf8(OkText), QMessageBox::AcceptRole);
  box.exec();
}

bool MessageBoxDialogs::askYesNo(QWidget* parent, const QString& question) {
  QMessageBox box(QMessageBox::Question, QString::fromUtf8(ShortProgramTitle), question,
                  QMessageBox::NoButton, parent);
  QPushButton* yes = box.addButton(QString::fromUtf8(YesText), QMessageBox::YesRole);
  QPushButton* no = box.addButton(QString::fromUtf8(NoText), QMessageBox::NoRole);
  box.setDefaultButton(yes);
  box.setEscapeButton(no);
  box.exec();
  return box.clickedButton() == yes;
}

}  // namespace ortivo
