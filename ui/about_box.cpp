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

constexpr char ObjectName[] = "spr";
constexpr int Width = 6510, Height = 3975;  // twips: 434 x 265 pixels

constexpr FontSpec HeadingFont = {14.25};
constexpr FontSpec VersionFont = {8.25};
constexpr FontSpec TextFont = {12};

constexpr char Heading[] = "Расчет восхода и захода Солнца";
constexpr char DescriptionStart[] =
    "В данной автономной программе вы сможете вычислить восход и заход Солнца, начало и конец "
    "гражданских, навигационных и астрономических сумерек, а также ряд других параметров. "
    "Замечания по работе программы направляйте на сайт Морской интернет-клуб \"Румбель\" или на "
    "электронный адрес ";
constexpr char DescriptionEnd[] = ".   ";
constexpr char OkText[] = "Ok";

constexpr int DescriptionLeft = 120, DescriptionTop = 1080;
constexpr int DescriptionWidth = 6255, DescriptionHeight = 1815;
constexpr int OkLeft = 2828, OkTop = 3480, OkWidth = 855, OkHeight = 375;

QLabel* MakeLabel(QWidget* parent, std::string_view name, const QString& text, const FontSpec& font,
                  const QColor& colour, int left, int top) {
  auto* label = new QLabel(parent);
  label->setObjectName(FromUtf8(name));
  label->setFont(ProgramFont(font));
  SetTextColour(*label, colour);
  label->move(Pixels(left), Pixels(top));
  SetLabelText(*label, text);
  return label;
}

}  // namespace

AboutBox::AboutBox()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  InstallFontSubstitutes();
  setObjectName(QString::fromLatin1(ObjectName));
  setWindowTitle(QString::fromUtf8(ShortProgramTitle));
  setWindowIcon(LifebuoyIcon());
  setFixedSize(Pixels(Width), Pixels(Height));
  setFont(DialogFont());  // the window's default font, which the OK button takes
  // The classic active-border colour is the light grey of a button face: the palette's Button.
  QPalette background = palette();
  background.setColor(QPalette::Window, background.color(QPalette::Button));
  setPalette(background);
  setAutoFillBackground(true);

  const QColor blue(0, 0, 255);
  const QColor black(0, 0, 0);
  MakeLabel(this, "Label1", QString::fromUtf8(Heading), HeadingFont, blue, 1140, 240);
  MakeLabel(this, "Label4", FromUtf8(ProgramVersion), VersionFont, blue, 3000, 600);
  QLabel* description = MakeLabel(this, AboutDescriptionName,
                                  QString::fromUtf8(DescriptionStart) + FromUtf8(ContactEmail) +
                                      QString::fromLatin1(DescriptionEnd),
                                  TextFont, black, DescriptionLeft, DescriptionTop);
  description->setWordWrap(true);
  description->setFixedSize(Pixels(DescriptionWidth), Pixels(DescriptionHeight));
  description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QLabel* notice =
      MakeLabel(this, AboutNoticeName, FromUtf8(MakerNotice), TextFont, blue, 2543, 3120);
  // Whatever the notice says, it stands in the middle of the box.
  notice->move((width() - notice->width()) / 2, notice->y());

  auto* ok = new FramedPushButton(QString::fromLatin1(OkText), this);
  ok->setObjectName(FromUtf8(AboutOkName));
  ok->setGeometry(Pixels(OkLeft), Pixels(OkTop), Pixels(OkWidth), Pixels(OkHeight));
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
