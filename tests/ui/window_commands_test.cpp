// The main window's start-up, layout, timers, key commands, picture buttons, about box, the
// coordinates link and the shutdown.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include "caption/caption_frame.h"
#include "ortivo/club_settings.h"
#include "platform/internet_shortcut.h"
#include "ui/about_box.h"
#include "ui/coordinates_link.h"
#include "ui/utf8.h"
#include "window_fixture.h"

namespace ortivo {
namespace {

using WindowCommandsTest = WindowTest;

QTimer* Timer(const Form1& form, std::string_view name) {
  return form.findChild<QTimer*>(FromUtf8(name));
}

void Tick(QTimer* timer) { ASSERT_TRUE(QMetaObject::invokeMethod(timer, "timeout")); }

TEST_F(WindowCommandsTest, StartUpWritesTheDateAndClockLinesAndFocusesTheDay) {
  EXPECT_EQ(text(DateLineLayout()), "Сегодня 15.12.2009");
  EXPECT_EQ(text(ClockLineLayout()), "Время 12:34:56");
  EXPECT_FALSE(shown(StatusLineLayout()));
  EXPECT_EQ(fakes.keyboard.switches, 1);
  EXPECT_EQ(form->focusWidget(), field(Field::Day));
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(form->windowTitle(), "Лоцбук \"Румбель - 2008\"");
  EXPECT_EQ(form->size(), QSize(692, 449));
  EXPECT_EQ(form->minimumSize(), form->maximumSize());
  EXPECT_FALSE(form->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(form->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(form->windowIcon().isNull());
}

TEST_F(WindowCommandsTest, ControlsStandAtTheirTwipsDividedByFifteen) {
  struct Place {
    std::string_view name;
    QPoint topLeft;
  };
  for (const Place p :
       {Place{HeadingName, {195, 16}}, Place{CoordinatesLinkName, {16, 89}},
        Place{ObjectName(Field::Day), {336, 64}},
        Place{ObjectName(Field::CivilAltitude), {632, 136}}, Place{ComputeButtonName, {306, 376}},
        Place{ObjectName(ResultLine::TwilightLengths), {376, 335}},
        Place{ObjectName(Picture::DayBanner), {64, 272}},
        Place{ObjectName(Picture::TwilightPenguins), {440, 232}},
        Place{ObjectName(Picture::AboutPressed), {8, 400}},
        Place{ObjectName(Picture::Portrait), {0, 0}}}) {
    EXPECT_EQ(child(p.name)->pos(), p.topLeft) << p.name;
  }
  EXPECT_EQ(child(Field::Day)->size(), QSize(33, 19));
  EXPECT_EQ(child(ComputeButtonName)->size(), QSize(81, 25));
  EXPECT_EQ(child(Picture::TwilightPenguins)->size(), QSize(217, 138));
}

TEST_F(WindowCommandsTest,
       TabGoesThroughTheFieldsWithTheButtonAfterTheLatitudeDegreesThenTheLinkAndPictures) {
  QStringList order;
  QWidget* current = field(Field::Day);
  do {
    order << current->objectName();
    do {
      current = current->nextInFocusChain();
    } while (!(current->focusPolicy() & Qt::TabFocus) || !form->isAncestorOf(current));
  } while (current != field(Field::Day) && order.size() < 20);
  EXPECT_EQ(order, (QStringList{"Text1", "Text2", "Text3", "Text4", "Command1", "Text5", "Text6",
                                "Text7", "Text8", "Text9", "Text10", "Text11", "Text12", "Label20",
                                "Image8", "Image3", "Image4"}));
}

TEST_F(WindowCommandsTest, TheClockLineFollowsTheClockTimer) {
  QTimer* clock = Timer(*form, ClockTimerName);
  ASSERT_NE(clock, nullptr);
  EXPECT_TRUE(clock->isActive());
  EXPECT_EQ(clock->interval(), 1000);
  fakes.clock.time.setTime(QTime(8, 5, 7));
  Tick(clock);
  EXPECT_EQ(text(ClockLineLayout()), "Время 08:05:07");
}

TEST_F(WindowCommandsTest, GreetingSequenceRunsTwoTicksEachTime) {
  QTimer* greeting = Timer(*form, GreetingTimerName);
  ASSERT_NE(greeting, nullptr);
  EXPECT_FALSE(greeting->isActive());
  for (int report = 0; report < 2; ++report) {
    QLabel* status = label(StatusLineLayout());
    status->setText("Расчеты закончены и произведена их запись в файл! ");
    status->show();
    form->StartGreeting();
    EXPECT_TRUE(greeting->isActive());
    Tick(greeting);
    EXPECT_EQ(status->text(), "Желаю удачи!");
    EXPECT_TRUE(status->isVisible());
    EXPECT_TRUE(greeting->isActive());
    Tick(greeting);
    EXPECT_FALSE(status->isVisible());
    EXPECT_FALSE(greeting->isActive()) << "report " << report;
  }
}

TEST_F(WindowCommandsTest, F1BeforeAnyComputationChangesNothing) {
  type(Field::Day, "15");
  for (int press = 0; press < 2; ++press) {
    pressKey(Field::Day, Qt::Key_F1);
    EXPECT_EQ(text(ResultLine::Rising), "");
    expectStartUpPictures();
    EXPECT_EQ(field(Field::Day)->text(), "15");
    EXPECT_EQ(text(DateLineLayout()), "Сегодня 15.12.2009");
  }
}

TEST_F(WindowCommandsTest, PortraitShownWhileF10IsHeld) {
  QWidget* focused = child(ComputeButtonName);
  EXPECT_FALSE(shown(Picture::Portrait));
  QTest::keyPress(focused, Qt::Key_F10);
  EXPECT_TRUE(shown(Picture::Portrait));
  // Held: the desktop repeats the key as releases and presses marked as repeats.
  QKeyEvent repeatRelease(QEvent::KeyRelease, Qt::Key_F10, Qt::NoModifier, QString(), true);
  QApplication::sendEvent(focused, &repeatRelease);
  EXPECT_TRUE(shown(Picture::Portrait));
  QKeyEvent repeatPress(QEvent::KeyPress, Qt::Key_F10, Qt::NoModifier, QString(), true);
  QApplication::sendEvent(focused, &repeatPress);
  EXPECT_TRUE(shown(Picture::Portrait));
  QTest::keyRelease(focused, Qt::Key_A);
  EXPECT_TRUE(shown(Picture::Portrait));
  QTest::keyRelease(field(Field::Zone), Qt::Key_F10);
  EXPECT_FALSE(shown(Picture::Portrait));
}

QList<QWidget*> AboutBoxes() {
  QList<QWidget*> boxes;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() == "spr" && window->isVisible()) boxes << window;
  }
  return boxes;
}

TEST_F(WindowCommandsTest, ExitButtonAsksOnReleaseOnTheButtonAndNoKeepsAll) {
  typeAndCompute(MoscowDecember);
  QWidget* exitButton = child(Picture::ExitButton);
  QTest::mousePress(exitButton, Qt::LeftButton);
  EXPECT_FALSE(shown(Picture::ExitButton));
  EXPECT_TRUE(shown(Picture::ExitPressed));
  EXPECT_TRUE(fakes.dialogs.questions.isEmpty());

  QTest::mouseRelease(child(Picture::ExitPressed), Qt::LeftButton);

  EXPECT_EQ(fakes.dialogs.questions, QStringList{"Хотите сойти с борта ?"});
  EXPECT_TRUE(form->isVisible());
  EXPECT_TRUE(shown(Picture::ExitButton));
  EXPECT_FALSE(shown(Picture::ExitPressed));
  EXPECT_EQ(field(Field::Day)->text(), "15");
  EXPECT_EQ(text(ResultLine::Rising), "Восход солнца в 8 час 53 мин");
}

// As buttons behave everywhere: a press released away from the button runs nothing, and the
// button shows its own face again.
TEST_F(WindowCommandsTest, APressReleasedAwayFromAButtonRunsNothing) {
  fakes.shortcutFolder.folder = fakes.home.path();
  type({"31", "12", "2009", "55", "45", "n", "37", "37", "e", "3", ""});
  const QPoint away(300, 200);  // in the window, on no button
  QTest::mousePress(child(Picture::ExitButton), Qt::LeftButton);
  QTest::mouseRelease(form.get(), Qt::LeftButton, Qt::NoModifier, away);
  QTest::mousePress(child(Picture::AboutButton), Qt::LeftButton);
  QTest::mouseRelease(form.get(), Qt::LeftButton, Qt::NoModifier, away);
  QTest::mousePress(child(Picture::ReportButton), Qt::LeftButton);
  QTest::mouseRelease(form.get(), Qt::LeftButton, Qt::NoModifier, away);
  QTest::mousePress(label(CoordinatesLinkName), Qt::LeftButton);
  QTest::mouseRelease(form.get(), Qt::LeftButton, Qt::NoModifier, away);

  EXPECT_TRUE(fakes.dialogs.questions.isEmpty());
  EXPECT_TRUE(AboutBoxes().isEmpty());
  EXPECT_FALSE(QFile::exists(QString::fromStdString(fakes.reportFolder) + "ortivo55,75.html"));
  EXPECT_TRUE(fakes.urlOpener.opened.empty());
  EXPECT_TRUE(shown(Picture::ExitButton));
  EXPECT_FALSE(shown(Picture::ExitPressed));
  EXPECT_TRUE(shown(Picture::AboutButton));
  EXPECT_FALSE(shown(Picture::AboutPressed));

  // The part of the fish below the shark is the button too.
  QWidget* fish = child(Picture::ExitButton);
  QTest::mousePress(fish, Qt::LeftButton);
  QTest::mouseRelease(form.get(), Qt::LeftButton, Qt::NoModifier,
                      fish->geometry().bottomLeft() + QPoint(25, -1));
  EXPECT_EQ(fakes.dialogs.questions.size(), 1);
}

TEST_F(WindowCommandsTest, YesToTheExitQuestionClosesTheWindow) {
  fakes.dialogs.answerYes = true;
  QTest::mouseClick(child(Picture::ExitButton), Qt::RightButton);
  EXPECT_FALSE(form->isVisible());
}

TEST_F(WindowCommandsTest, AboutButtonShowsTheSharkWhilePressedThenTheBox) {
  QTest::mousePress(child(Picture::AboutButton), Qt::LeftButton);
  EXPECT_TRUE(shown(Picture::AboutPressed));
  EXPECT_FALSE(shown(Picture::AboutButton));
  EXPECT_TRUE(AboutBoxes().isEmpty());
  QTest::mouseRelease(child(Picture::AboutPressed), Qt::LeftButton);
  EXPECT_FALSE(shown(Picture::AboutPressed));
  EXPECT_TRUE(shown(Picture::AboutButton));
  ASSERT_EQ(AboutBoxes().size(), 1);

  QWidget* box = AboutBoxes().front();
  EXPECT_EQ(box->windowTitle(), "ЛБ \"Румбель-2008\"");
  EXPECT_EQ(box->size(), QSize(434, 265));
  EXPECT_EQ(box->parentWidget(), nullptr);
  auto* notice = box->findChild<QLabel*>(FromUtf8(AboutNoticeName));
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->text().toStdString(), MakerNotice);
  EXPECT_EQ(notice->x(), (434 - notice->width()) / 2);
  auto* description = box->findChild<QLabel*>(FromUtf8(AboutDescriptionName));
  ASSERT_NE(description, nullptr);
  EXPECT_TRUE(description->text().endsWith(
      QString::fromUtf8(ContactEmail.data(), ContactEmail.size()) + ".   "));
}

TEST_F(WindowCommandsTest, SecondOpeningBringsTheSameBoxAndOkDiscardsIt) {
  QTest::mouseClick(child(Picture::AboutButton), Qt::LeftButton);
  ASSERT_EQ(AboutBoxes().size(), 1);
  QPointer<QWidget> first = AboutBoxes().front();
  QTest::mouseClick(child(Picture::AboutButton), Qt::LeftButton);
  ASSERT_EQ(AboutBoxes().size(), 1);
  EXPECT_EQ(AboutBoxes().front(), first.data());

  QTest::mouseClick(first->findChild<QPushButton*>(FromUtf8(AboutOkName)), Qt::LeftButton);
  EXPECT_TRUE(AboutBoxes().isEmpty());
  EXPECT_TRUE(form->isVisible());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(first.isNull());

  QTest::mouseClick(child(Picture::AboutButton), Qt::LeftButton);
  ASSERT_EQ(AboutBoxes().size(), 1);
  QWidget* again = AboutBoxes().front();
  auto* notice = again->findChild<QLabel*>(FromUtf8(AboutNoticeName));
  EXPECT_EQ(notice->x(), (again->width() - notice->width()) / 2);
}

struct EnterKey {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
};
void PrintTo(const EnterKey& key, std::ostream* os) { *os << key.name; }

class EnterOnButtonTest : public WindowTest, public ::testing::WithParamInterface<EnterKey> {
 protected:
  void press(QWidget* button) {
    button->setFocus();
    QTest::keyClick(button, GetParam().key, GetParam().modifiers);
  }
};

TEST_P(EnterOnButtonTest, EnterOnTheFocusedComputeButtonComputes) {
  type(MoscowDecember);
  press(child(ComputeButtonName));
  EXPECT_EQ(text(ResultLine::Rising), "Восход солнца в 8 час 53 мин");
}

TEST_P(EnterOnButtonTest, EnterOnTheFocusedOkDismissesTheAboutBox) {
  form->OpenAboutBox();
  ASSERT_EQ(AboutBoxes().size(), 1);
  press(AboutBoxes().front()->findChild<QPushButton*>(FromUtf8(AboutOkName)));
  EXPECT_TRUE(AboutBoxes().isEmpty());
  EXPECT_TRUE(form->isVisible());
}

TEST_P(EnterOnButtonTest, EnterInAFieldComputesNothing) {
  type(MoscowDecember);
  press(field(Field::Zone));
  EXPECT_EQ(text(ResultLine::Rising), "");
  EXPECT_EQ(field(Field::Zone)->text(), "3");
}

INSTANTIATE_TEST_SUITE_P(
    Keys, EnterOnButtonTest,
    ::testing::Values(EnterKey{"Return", Qt::Key_Return, Qt::NoModifier},
                      EnterKey{"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier}),
    [](const ::testing::TestParamInfo<EnterKey>& info) { return info.param.name; });

TEST_F(WindowCommandsTest, ClosingTheAboutBoxEndsTheProgram) {
  QTest::mouseClick(child(Picture::AboutButton), Qt::LeftButton);
  ASSERT_EQ(AboutBoxes().size(), 1);
  AboutBoxes().front()->close();
  EXPECT_TRUE(AboutBoxes().isEmpty());
  EXPECT_FALSE(form->isVisible());
}

TEST_F(WindowCommandsTest, ClosingTheWindowTakesTheAboutBoxAlong) {
  QTest::mouseClick(child(Picture::AboutButton), Qt::LeftButton);
  ASSERT_EQ(AboutBoxes().size(), 1);
  QPointer<QWidget> box = AboutBoxes().front();
  form->close();
  EXPECT_TRUE(AboutBoxes().isEmpty());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(box.isNull());
}

TEST(FramedWindowTest, InAFrameTheFrameIsShownAndItsCloseTakesTheAboutBoxAlong) {
  FakeServices fakes;
  QWidget frame;
  auto* form = new Form1(fakes.services(), &frame);
  ASSERT_TRUE(form->Load());
  EXPECT_TRUE(frame.isVisible());
  form->OpenAboutBox();
  ASSERT_EQ(AboutBoxes().size(), 1);
  frame.close();
  EXPECT_TRUE(AboutBoxes().isEmpty());
}

TEST(FramedWindowTest, AltSpaceInAFieldOpensThePaintedCaptionsWindowMenu) {
  FakeServices fakes;
  auto* form = new Form1(fakes.services());
  CaptionFrame frame(form, form->windowTitle(), form->windowIcon());
  ASSERT_TRUE(form->Load());
  ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
  auto* day = form->findChild<QLineEdit*>(FromUtf8(ObjectName(Field::Day)));
  ASSERT_TRUE(day->hasFocus());
  QTest::keyClick(day, Qt::Key_Space, Qt::AltModifier);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->actions().front()->text(), "&Восстановить");
  menu->close();
  EXPECT_EQ(day->text(), "");
}

TEST_F(WindowCommandsTest, ClickableControlsHaveTheLifebuoyPointer) {
  for (const std::string_view name :
       {ComputeButtonName, ObjectName(Picture::AboutButton), ObjectName(Picture::ExitButton),
        ObjectName(Picture::ReportButton), CoordinatesLinkName}) {
    EXPECT_EQ(child(name)->cursor().shape(), Qt::BitmapCursor) << name;
  }
  for (const LabelLayout& caption : Form1Captions()) {
    if (caption.opensCoordinatesPage) continue;
    EXPECT_NE(child(caption)->cursor().shape(), Qt::BitmapCursor) << caption.name;
  }
}

TEST(SecondInstanceTest, ShowsItsMessageAndNoWindow) {
  FakeServices fakes;
  fakes.instanceLock.free = false;
  Form1 form(fakes.services());
  EXPECT_FALSE(form.Load());
  EXPECT_EQ(fakes.dialogs.warnings, QStringList{"Гром и молния!\nПрограмма уже на борту!"});
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(fakes.keyboard.switches, 0);
}

class CoordinatesLinkTest : public WindowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    fakes.shortcutFolder.folder = folder.path();
    load();
  }

  QByteArray shortcut() const {
    QFile file(QDir(folder.path()).filePath("TEMP.URL"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
  }

  QTemporaryDir folder;
};

TEST_F(CoordinatesLinkTest, EachClickRewritesTheShortcutAndOpensThePage) {
  // The local page's path, percent-encoded as UTF-8.
  const QByteArray url =
      "file:///opt/%D0%9C%D0%BE%D1%80%D1%81%D0%BA%D0%B8%D0%B5%20%D0%BA%D0%B0%D1%80%D1%82%D1%8B/"
      "cities.html";
  const QByteArray expected = "[InternetShortcut]\r\nURL=" + url + "\r\n";
  {
    QFile stale(QDir(folder.path()).filePath("TEMP.URL"));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write(QByteArray(500, 'x'));
  }
  QTest::mouseClick(label(CoordinatesLinkName), Qt::LeftButton);
  EXPECT_EQ(shortcut(), expected);
  QTest::mouseClick(label(CoordinatesLinkName), Qt::LeftButton);
  EXPECT_EQ(shortcut(), expected);
  ASSERT_EQ(fakes.urlOpener.opened.size(), 2u);
  EXPECT_EQ(fakes.urlOpener.opened[0], QUrl::fromEncoded(url));
  EXPECT_EQ(fakes.urlOpener.opened[1], QUrl::fromEncoded(url));
  EXPECT_EQ(fakes.urlOpener.opened[0].toLocalFile(), fakes.coordinatesPage);
}

TEST_F(CoordinatesLinkTest, ThePageOpensWhereTheShortcutCannotBeWritten) {
  // A file stands where the folder should be.
  const QString notAFolder = QDir(folder.path()).filePath("file");
  QFile blocker(notAFolder);
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  fakes.shortcutFolder.folder = notAFolder;
  QTest::mouseClick(label(CoordinatesLinkName), Qt::LeftButton);
  ASSERT_EQ(fakes.urlOpener.opened.size(), 1u);
  EXPECT_EQ(fakes.urlOpener.opened[0], CoordinatesPageUrl(fakes.coordinatesPage));
}

// A desktop with no browser, or one that refuses to start: the user learns where the page lies.
TEST_F(CoordinatesLinkTest, APageNoProgramOpensIsNamedInAMessageBox) {
  fakes.urlOpener.fails = true;
  QTest::mouseClick(label(CoordinatesLinkName), Qt::LeftButton);
  ASSERT_EQ(fakes.dialogs.warnings.size(), 1);
  EXPECT_TRUE(fakes.dialogs.warnings[0].startsWith("Карамба!\n"));
  EXPECT_TRUE(fakes.dialogs.warnings[0].endsWith("\n" + fakes.coordinatesPage));
  EXPECT_EQ(fakes.dialogs.warnings[0], CoordinatesPageFailure(fakes.coordinatesPage));
}

TEST_F(CoordinatesLinkTest, APageThatOpensShowsNoMessage) {
  QTest::mouseClick(label(CoordinatesLinkName), Qt::LeftButton);
  EXPECT_EQ(fakes.urlOpener.opened.size(), 1u);
  EXPECT_TRUE(fakes.dialogs.warnings.isEmpty());
}

}  // namespace
}  // namespace ortivo
