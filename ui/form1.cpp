#include "ui/form1.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <utility>
#include <vector>

#include "engine/day_kind.h"
#include "ortivo/club_settings.h"
#include "platform/clock.h"
#include "platform/decimal_separator.h"
#include "platform/dialogs.h"
#include "platform/instance_lock.h"
#include "platform/keyboard_layout.h"
#include "present/field_captions.h"
#include "present/layout_units.h"
#include "present/window_layout.h"
#include "present/window_texts.h"
#include "ui/about_box.h"
#include "ui/accessibility.h"
#include "ui/announced_label.h"
#include "ui/baked_pictures.h"
#include "ui/clickable_label.h"
#include "ui/clock_lines.h"
#include "ui/coordinates_link.h"
#include "ui/enter_key.h"
#include "ui/fonts.h"
#include "ui/framed_push_button.h"
#include "ui/input_field.h"
#include "ui/label_text.h"
#include "ui/lifebuoy.h"
#include "ui/picture_button.h"
#include "ui/sun_companion.h"
#include "ui/svg_picture.h"
#include "ui/utf8.h"
#include "ui/widget_colours.h"
#include "ui/window_placement.h"

namespace ortivo {

namespace {

constexpr char SecondInstanceText[] = "Гром и молния!\nПрограмма уже на борту!";
constexpr int TickInterval = 1000;  // ms
constexpr int CompanionGap = 8;     // pixels between the window and its companion

constexpr Qt::WindowFlags TopLevelFlags = Qt::Window | Qt::CustomizeWindowHint |
                                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

}  // namespace

Form1::Form1(const Services& services, QWidget* parent)
    : QWidget(parent, parent ? Qt::Widget : TopLevelFlags),
      services_(services),
      reportRun_(services.reportFolder, services.reportFile) {
  fonts_ = InstallFontSubstitutes();
  InstallAccessibleInterfaces();
  setObjectName(FromUtf8(WindowObjectName));
  setWindowTitle(FromUtf8(WindowTitle));
  setWindowIcon(LifebuoyIcon());
  setFixedSize(Pixels(ClientWidth), Pixels(ClientHeight));
  setFont(DialogFont(fonts_));  // the window's default font, which the input fields take

  const QCursor pointer = LifebuoyCursor();
  createLabels(pointer);
  createFields();
  createComputeButton(pointer);
  createMakerNotice();
  createPictures(pointer);
  setTabOrder();

  clockTimer_ = new QTimer(this);
  clockTimer_->setObjectName(FromUtf8(ClockTimerName));
  clockTimer_->setInterval(TickInterval);
  connect(clockTimer_, &QTimer::timeout, this, &Form1::ClockTick);
  greetingTimer_ = new QTimer(this);
  greetingTimer_->setObjectName(FromUtf8(GreetingTimerName));
  greetingTimer_->setInterval(TickInterval);
  connect(greetingTimer_, &QTimer::timeout, this, &Form1::GreetingTick);

  qApp->installEventFilter(this);
}

Form1::~Form1() { delete aboutBox_.data(); }

QLabel* Form1::createLabel(const LabelLayout& entry, const QCursor& pointer, bool announced) {
  QLabel* label = nullptr;
  if (entry.opensCoordinatesPage) {
    auto* link = new ClickableLabel(FromUtf8(entry.text), this);
    connect(link, &ClickableLabel::clicked, this, &Form1::openCoordinatesPage);
    link->setCursor(pointer);
    link->setAccessibleName(FromUtf8(CoordinatesLinkAccessibleName));
    label = link;
  } else if (announced) {
    label = new AnnouncedLabel(this);
  } else {
    label = new QLabel(this);
  }
  label->setObjectName(FromUtf8(entry.name));
  label->setFont(ProgramFont(fonts_, entry.font));
  SetTextColour(*label, ColourOf(entry.colour));
  if (!entry.toolTip.empty()) label->setToolTip(FromUtf8(entry.toolTip));
  label->move(Pixels(entry.left), Pixels(entry.top));
  SetLabelText(*label, FromUtf8(entry.text));
  if (entry.hiddenAtStart) label->hide();
  return label;
}

void Form1::createLabels(const QCursor& pointer) {
  for (const LabelLayout& entry : Form1Captions()) createLabel(entry, pointer);
  for (const ResultLineLayout& entry : Form1ResultLines()) {
    QLabel* line = createLabel(entry.label, pointer, entry.line == ResultLine::Rising);
    SetLineText(*line, QString());
    resultLines_[IndexOf(entry.line)] = line;
  }
  risingLine_ = static_cast<AnnouncedLabel*>(&line(ResultLine::Rising));
  statusLine_ = static_cast<AnnouncedLabel*>(createLabel(StatusLineLayout(), pointer, true));
  dateLine_ = createLabel(DateLineLayout(), pointer);
  clockLine_ = createLabel(ClockLineLayout(), pointer);
}

void Form1::createFields() {
  for (const FieldRule& rule : FieldRules()) {
    auto* input = new InputField(rule, this);
    input->setAccessibleName(FromUtf8(AccessibleFieldName(rule.field)));
    fields_[IndexOf(rule.field)] = input;
    if (rule.check) {
      connect(input, &QLineEdit::textChanged, this, [this, input] { warnIfOutOfRange(*input); });
    }
  }
}

void Form1::createComputeButton(const QCursor& pointer) {
  auto* button = new FramedPushButton(FromUtf8(ComputeButtonText), this);
  button->setObjectName(FromUtf8(ComputeButtonName));
  button->setFont(ProgramFont(fonts_, RegularFont));
  button->setGeometry(Pixels(ComputeButtonLeft), Pixels(ComputeButtonTop),
                      Pixels(ComputeButtonWidth), Pixels(ComputeButtonHeight));
  SetWorkspaceFace(*button);
  button->setCursor(pointer);
  connect(button, &QPushButton::clicked, this, &Form1::Compute);
}

void Form1::createMakerNotice() {
  auto* notice = new QLabel(FromUtf8(MakerNotice), this);
  notice->setObjectName(FromUtf8(MakerNoticeName));
  notice->setFont(ProgramFont(fonts_, MakerNoticeFont));
  SetTextColour(*notice, ColourOf(MakerNoticeColour));
  notice->setAlignment(Qt::AlignCenter);
  notice->setWordWrap(true);
  notice->setGeometry(Pixels(MakerNoticeLeft), Pixels(MakerNoticeTop),
                      Pixels(MakerNoticeRight - MakerNoticeLeft),
                      Pixels(ClientHeight - MakerNoticeTop));
}

// Created after the labels, so a picture lies over any line it shares room with, and in the order
// of the table, so a pressed face lies over its button and the portrait over everything.
void Form1::createPictures(const QCursor& pointer) {
  for (const PictureLayout& entry : Form1Pictures()) {
    auto* image = new SvgPicture(PictureResource(entry), QSize(entry.width, entry.height), this);
    // A button first, before anything asks what the picture is: its accessible interface is made
    // on the first question.
    if (entry.clickable) image->makeButton(FromUtf8(entry.toolTip), true);
    // The inactive seagull stands for the seagull that cannot be pressed now, and says so.
    if (entry.picture == Picture::ReportInactive) {
      image->makeButton(FromUtf8(LayoutOf(Picture::ReportButton).toolTip), false);
    }
    if (!image->isButton()) image->setAccessibleName(FromUtf8(entry.description));
    image->setObjectName(FromUtf8(entry.name));
    image->move(Pixels(entry.left), Pixels(entry.top));
    if (!entry.toolTip.empty()) image->setToolTip(FromUtf8(entry.toolTip));
    if (entry.clickable) image->setCursor(pointer);
    image->setVisible(entry.shownAtStart);
    pictures_[IndexOf(entry.picture)] = image;
  }
  SvgPicture& seagull = picture(Picture::ReportButton);
  connect(&seagull, &SvgPicture::clicked, this, &Form1::RunYearReport);
  connect(&seagull, &SvgPicture::activated, this, &Form1::RunYearReport);
  new PictureButton(
      picture(Picture::AboutButton), picture(Picture::AboutPressed), [this] { OpenAboutBox(); },
      this);
  new PictureButton(
      picture(Picture::ExitButton), picture(Picture::ExitPressed), [this] { AskToLeave(); }, this);
}

void Form1::setTabOrder() {
  std::vector<QWidget*> order;
  for (const std::string_view name : FocusOrder())
    order.push_back(findChild<QWidget*>(FromUtf8(name)));
  order.push_back(findChild<ClickableLabel*>());
  for (const Picture button : PictureFocusOrder) order.push_back(&picture(button));
  for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

bool Form1::Load() {
  if (!services_.instanceLock.tryAcquire()) {
    services_.dialogs.showWarning(nullptr, QString::fromUtf8(SecondInstanceText));
    return false;
  }
  services_.keyboard.switchToUsEnglish();
  SetLabelText(*dateLine_, DateLine(services_.clock.now().date(), services_.regional));
  greetingTicks_ = 0;
  ClockTick();
  clockTimer_->start();

  QWidget* shown = window();
  if (const QScreen* screen = shown->screen()) {
    shown->move(PlaceOnScreen(screen->availableGeometry(), shown->size()));
  }
  shown->show();
  shown->activateWindow();
  field(Field::Day).setFocus();
  return true;
}

void Form1::Compute() {
  if (reportRun_.running()) return;
  const ObserverReading reading = ReadObserverInput(fieldTexts());
  ApplyObserverReading(reading, *this);
  if (!reading.input) return;
  ShowDayEvents(reading.numbers, ComputeDay(*reading.input, reading.numbers));
}

void Form1::ShowDayEvents(const DayNumbers& numbers, const DayEvents& events) {
  const ResultPanel panel =
      ComposeResultPanel(events, numbers, DecimalSeparatorOf(services_.regional));
  for (const ResultLine which : ResultLines) {
    const QString text = QString::fromStdString(panel.line(which));
    if (which == ResultLine::Rising && !text.isEmpty()) {
      risingLine_->announce(text);
    } else {
      SetLineText(line(which), text);
    }
  }
  if (panel.twilightToolTip) {
    line(ResultLine::TwilightLengths).setToolTip(QString::fromStdString(*panel.twilightToolTip));
  }
  for (const PictureVisibility& shown : panel.pictures) {
    setPictureVisible(shown.picture, shown.visible);
  }
}

void Form1::ClearResults() {
  for (const ResultLine which : ResultLines) SetLineText(line(which), QString());
  for (const Picture result : ResultPictures) {
    setPictureVisible(result, LayoutOf(result).shownAtStart);
  }
}

void Form1::RunYearReport() {
  if (reportRun_.running()) return;
  // The run hides the seagull for a moment and shows it again; a seagull pressed from the keyboard
  // keeps the focus.
  QPointer<QWidget> focused = focusWidget();
  reportRun_.run(*this);
  if (focused && focused->isVisible()) focused->setFocus();
  if (std::exchange(closeAfterRun_, false)) window()->close();
}

void Form1::StartGreeting() {
  greetingTicks_ = 0;
  greetingTimer_->start();
}

void Form1::GreetingTick() {
  ++greetingTicks_;
  const GreetingStep step = GreetingStepAt(greetingTicks_);
  if (step.text) statusLine_->announce(FromUtf8(*step.text));
  if (step.stop) {
    statusLine_->hide();
    greetingTimer_->stop();
  }
}

void Form1::ClockTick() {
  SetLabelText(*clockLine_, ClockLine(services_.clock.now().time(), services_.regional));
}

void Form1::OpenAboutBox() {
  if (aboutBox_.isNull()) {
    aboutBox_ = new AboutBox();
    connect(aboutBox_, &AboutBox::programEndRequested, this, [this] { window()->close(); });
    connect(aboutBox_, &AboutBox::dismissed, this, [this] { aboutBox_ = nullptr; });
  }
  aboutBox_->show();
  aboutBox_->raise();
  aboutBox_->activateWindow();
}

void Form1::AskToLeave() {
  if (services_.dialogs.askYesNo(window(), FromUtf8(LeaveQuestion))) window()->close();
}

FieldTexts Form1::fieldTexts() const {
  FieldTexts texts;
  for (int i = 0; i < FieldCount; ++i) texts[i] = fields_[i]->text().toStdString();
  return texts;
}

void Form1::setFieldText(Field which, const std::string& text) {
  field(which).setText(QString::fromStdString(text));
}

void Form1::setPictureVisible(Picture which, bool visible) { picture(which).setVisible(visible); }

void Form1::setFirstLine(const std::string& text) {
  if (text.empty()) {
    SetLineText(*risingLine_, QString());
  } else {
    risingLine_->announce(QString::fromStdString(text));
  }
}

void Form1::showStatusLine(const std::string& text) {
  statusLine_->announce(QString::fromStdString(text));
}

void Form1::hideStatusLine() { statusLine_->hide(); }

void Form1::processPendingEvents() { QCoreApplication::processEvents(); }

void Form1::startGreeting() { StartGreeting(); }

void Form1::showFailure(const std::string& text) {
  services_.dialogs.showWarning(window(), QString::fromStdString(text));
}

char Form1::decimalSeparator() const { return DecimalSeparatorOf(services_.regional); }

bool Form1::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  // Every close of the window that holds this one is allowed, once a running report has written
  // its foot; an open about box goes with it.
  if (type == QEvent::Close && watched == window()) {
    if (reportRun_.running()) {
      closeAfterRun_ = true;
      event->ignore();
      return true;
    }
    unloadAboutBox();
    if (companion_) companion_->close();
    return false;
  }
  if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
  auto* target = qobject_cast<QWidget*>(watched);
  if (target == nullptr || (target != this && !isAncestorOf(target))) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() == Qt::Key_F1) {
    if (type == QEvent::KeyPress) ClearResults();
    return true;
  }
  if (key->key() == Qt::Key_F2) {
    if (type == QEvent::KeyPress && !key->isAutoRepeat()) OpenCompanion();
    return true;
  }
  if (key->key() == Qt::Key_F10) {
    if (!key->isAutoRepeat()) setPictureVisible(Picture::Portrait, type == QEvent::KeyPress);
    return true;
  }
  return false;
}

void Form1::keyPressEvent(QKeyEvent* event) {
  if (!PressFocusedButton(*event, focusWidget())) QWidget::keyPressEvent(event);
}

QLabel& Form1::line(ResultLine which) const { return *resultLines_[IndexOf(which)]; }

InputField& Form1::field(Field which) const { return *fields_[IndexOf(which)]; }

SvgPicture& Form1::picture(Picture which) const { return *pictures_[IndexOf(which)]; }

void Form1::warnIfOutOfRange(const InputField& changed) {
  const std::optional<std::string> warning =
      RangeWarning(changed.field(), changed.text().toStdString());
  if (warning) services_.dialogs.showWarning(window(), QString::fromStdString(*warning));
}

void Form1::openCoordinatesPage() {
  const QPointer<Form1> self(this);
  OpenCoordinatesPage(
      services_.coordinatesPage, services_.shortcutFolder, services_.urlOpener, [self] {
        if (self)
          self->showFailure(CoordinatesPageFailure(self->services_.coordinatesPage).toStdString());
      });
}

void Form1::OpenCompanion() {
  if (companion_.isNull()) {
    const QPointer<Form1> self(this);
    CompanionHost host{.fieldTexts = [self] { return self ? self->fieldTexts() : FieldTexts{}; },
                       .decimalSeparator = [self] { return self ? self->decimalSeparator() : '.'; },
                       .back =
                           [self] {
                             if (!self) return;
                             self->window()->raise();
                             self->window()->activateWindow();
                           }};
    const QString now = services_.clock.now().time().toString("HH:mm");
    companion_ = new SunCompanion(std::move(host), now, fonts_, this);
  }
  if (!companion_->isVisible()) {
    // Beside the window, which it leaves uncovered where the screen has room.
    companion_->adjustSize();
    const QScreen* screen = window()->screen();
    companion_->move(PlaceBeside(screen->availableGeometry(), window()->frameGeometry(),
                                 companion_->frameGeometry().size(), CompanionGap));
  }
  companion_->bringForward();
}

void Form1::unloadAboutBox() {
  if (aboutBox_.isNull()) return;
  AboutBox* box = aboutBox_;
  aboutBox_ = nullptr;
  box->disconnect(this);
  box->hide();
  box->deleteLater();
}

}  // namespace ortivo
