#include "platform/message_box_dialogs.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <utility>

#include "caption/caption_metrics.h"

namespace ortivo {

namespace {

QString Utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Pixels of a title bar beside its title: the window icon and up to four buttons with their gaps.
constexpr int TitleBarFurniture = 160;

// A box is as wide as its text and buttons need, and a desktop cuts a longer title
// ("ЛБ \"Р… 2008\""). A spacer across the box's grid keeps it wide enough for the whole title in
// the desktop's title-bar font, set bold as many desktops draw it.
void MakeRoomForTitle(QMessageBox& box) {
  QFont titleFont = DesktopCaptionFont().value_or(QApplication::font());
  titleFont.setBold(true);
  const int width =
      QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + TitleBarFurniture;
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
  }
}

}  // namespace

MessageBoxDialogs::MessageBoxDialogs(const QIcon& windowIcon) : windowIcon_(windowIcon) {}

MessageBoxDialogs::MessageBoxDialogs(std::function<QIcon()> drawWindowIcon)
    : drawWindowIcon_(std::move(drawWindowIcon)) {}

const QIcon& MessageBoxDialogs::windowIcon() {
  if (!windowIcon_) windowIcon_ = drawWindowIcon_();
  return *windowIcon_;
}

void MessageBoxDialogs::showWarning(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::Warning, Utf8(ShortProgramTitle), text, QMessageBox::NoButton,
                  parent);
  box.setWindowIcon(windowIcon());
  box.addButton(Utf8(OkText), QMessageBox::AcceptRole);
  MakeRoomForTitle(box);
  box.exec();
}

bool MessageBoxDialogs::askYesNo(QWidget* parent, const QString& question) {
  QMessageBox box(QMessageBox::Question, Utf8(ShortProgramTitle), question, QMessageBox::NoButton,
                  parent);
  box.setWindowIcon(windowIcon());
  QPushButton* yes = box.addButton(Utf8(YesText), QMessageBox::YesRole);
  QPushButton* no = box.addButton(Utf8(NoText), QMessageBox::NoRole);
  box.setDefaultButton(yes);
  box.setEscapeButton(no);
  MakeRoomForTitle(box);
  box.exec();
  return box.clickedButton() == yes;
}

}  // namespace ortivo
