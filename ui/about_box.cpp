#include "ui/about_box.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "ortivo/club_settings.h"
#include "platform/dialogs.h"
#include "present/layout_units.h"
#include "ui/enter_key.h"
#include "ui/fonts.h"
#include "ui/framed_push_button.h"
#include "ui/label_text.h"
#include "ui/lifebuoy.h"
#include "ui/utf8.h"
#include "ui/widget_colours.h"

namespace ortivo {

namespace {

// The text of each label of the box.
QString TextOf(std::string_view name) {
  if (name == AboutHeadingName) return FromUtf8(AboutHeading);
  if (name == AboutVersionName) return FromUtf8(ProgramVersion);
  if (name == AboutDescriptionName) {
    return FromUtf8(AboutDescriptionStart) + FromUtf8(ContactEmail) + FromUtf8(AboutDescriptionEnd);
  }
  return FromUtf8(MakerNotice);
}

QLabel* MakeLabel(QWidget* parent, const AboutLabelLayout& entry, const FontFamilies& families) {
  auto* label = new QLabel(parent);
  label->setObjectName(FromUtf8(entry.name));
  label->setFont(ProgramFont(families, {entry.points}));
  SetTextColour(*label, QColor::fromRgb(entry.colour));
  label->move(Pixels(entry.left), Pixels(entry.top));
  SetLabelText(*label, TextOf(entry.name));
  return label;
}

}  // namespace

AboutBox::AboutBox()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  const FontFamilies families = InstallFontSubstitutes();
  setObjectName(FromUtf8(AboutBoxName));
  setWindowTitle(FromUtf8(ShortProgramTitle));
  setWindowIcon(LifebuoyIcon());
  setFixedSize(Pixels(AboutBoxWidth), Pixels(AboutBoxHeight));
  setFont(DialogFont(families));  // the window's default font, which the OK button takes
  // The classic active-border colour is the light grey of a button face: the palette's Button.
  QPalette background = palette();
  background.setColor(QPalette::Window, background.color(QPalette::Button));
  setPalette(background);
  setAutoFillBackground(true);

  for (const AboutLabelLayout& entry : AboutLabels) {
    QLabel* label = MakeLabel(this, entry, families);
    if (entry.name == AboutDescriptionName) {
      label->setWordWrap(true);
      label->setFixedSize(Pixels(AboutDescriptionWidth), Pixels(AboutDescriptionHeight));
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    // Whatever the notice says, it stands in the middle of the box.
    if (entry.name == AboutNoticeName) label->move((width() - label->width()) / 2, label->y());
  }

  auto* ok = new FramedPushButton(FromUtf8(AboutOkText), this);
  ok->setObjectName(FromUtf8(AboutOkName));
  ok->setGeometry(Pixels(AboutOkLeft), Pixels(AboutOkTop), Pixels(AboutOkWidth),
                  Pixels(AboutOkHeight));
  SetWorkspaceFace(*ok);
  connect(ok, &QPushButton::clicked, this, &AboutBox::dismiss);

  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
}

void AboutBox::closeEvent(QCloseEvent* event) {
  event->accept();
  emit programEndRequested();
}

// Escape dismisses the box as OK does; only its close button ends the program.
void AboutBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    event->accept();
    dismiss();
    return;
  }
  if (!PressFocusedButton(*event, focusWidget())) QWidget::keyPressEvent(event);
}

void AboutBox::dismiss() {
  hide();
  emit dismissed();
  deleteLater();
}

}  // namespace ortivo
