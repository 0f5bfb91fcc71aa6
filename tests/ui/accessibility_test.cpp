// The window through Qt's accessibility interfaces, as a screen reader sees it, and the window used
// from the keyboard alone: names and roles of the fields, result lines and picture buttons; Space
// and Enter on the pictures. What a screen reader hears announced needs the desktop's
// accessibility bus: the end-to-end test under tests/accessibility checks it.
#include <QAccessible>
#include <QFile>
#include <QPointer>

#include "window_fixture.h"

namespace ortivo {
namespace {

constexpr const char* SeagullName = "Расчет данных до конца года с записью в файл";

QAccessibleInterface* Accessible(QObject* object) {
  QAccessibleInterface* found = QAccessible::queryAccessibleInterface(object);
  EXPECT_NE(found, nullptr);
  return found;
}

class AccessibilityTest : public WindowTest {
 protected:
  template <typename Control>
  QString name(const Control& control) const {
    return Accessible(child(control))->text(QAccessible::Name);
  }
  template <typename Control>
  QAccessible::Role role(const Control& control) const {
    return Accessible(child(control))->role();
  }
  template <typename Control>
  QAccessible::State state(const Control& control) const {
    return Accessible(child(control))->state();
  }
  template <typename Control>
  QStringList actions(const Control& control) const {
    return Accessible(child(control))->actionInterface()->actionNames();
  }
  // The control the focus reaches from start after the given number of Tab presses.
  QWidget* tabFrom(QWidget* start, int presses) {
    start->setFocus();
    for (int i = 0; i < presses; ++i) QTest::keyClick(form->focusWidget(), Qt::Key_Tab);
    return form->focusWidget();
  }
  QByteArray report(const char* name) const {
    QFile file(QString::fromStdString(fakes.reportFolder) + QString::fromUtf8(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
};

TEST_F(AccessibilityTest, EachFieldIsNamedByItsRowAndCaption) {
  struct Case {
    Field field;
    const char* name;
  };
  for (const Case c :
       {Case{Field::Day, "Дата: день"}, Case{Field::Month, "Дата: месяц"},
        Case{Field::Year, "Дата: год"}, Case{Field::LatitudeDegrees, "Широта: градусы"},
        Case{Field::LatitudeMinutes, "Широта: минуты"},
        Case{Field::LatitudeName, "Широта: N или S"},
        Case{Field::LongitudeDegrees, "Долгота: градусы"},
        Case{Field::LongitudeMinutes, "Долгота: минуты"},
        Case{Field::LongitudeName, "Долгота: E или W"}, Case{Field::Zone, "Поправки: № пояса"},
        Case{Field::SummerTime, "Поправки: летнее время"},
        Case{Field::CivilAltitude, "Поправки: сумерки"}}) {
    EXPECT_EQ(name(c.field), QString::fromUtf8(c.name)) << ObjectName(c.field);
    EXPECT_EQ(role(c.field), QAccessible::EditableText) << ObjectName(c.field);
  }
}

TEST_F(AccessibilityTest, ThePicturesThatArePressedAreButtonsNamedByTheirToolTips) {
  struct Case {
    Picture picture;
    const char* name;
  };
  for (const Case c : {Case{Picture::ReportButton, SeagullName},
                       Case{Picture::AboutButton, "Справка \"О программе\""},
                       Case{Picture::ExitButton, "Сход с борта"}}) {
    EXPECT_EQ(role(c.picture), QAccessible::Button) << ObjectName(c.picture);
    EXPECT_EQ(name(c.picture), QString::fromUtf8(c.name)) << ObjectName(c.picture);
    EXPECT_EQ(name(c.picture), child(c.picture)->toolTip()) << ObjectName(c.picture);
    EXPECT_TRUE(state(c.picture).focusable) << ObjectName(c.picture);
    EXPECT_FALSE(state(c.picture).disabled) << ObjectName(c.picture);
    EXPECT_TRUE(actions(c.picture).contains(QAccessibleActionInterface::pressAction()));
  }
}

TEST_F(AccessibilityTest, TheInactiveSeagullIsAnUnavailableButton) {
  typeAndCompute(MoscowJune);  // a twilight night shows the inactive seagull
  ASSERT_TRUE(shown(Picture::ReportInactive));
  EXPECT_EQ(role(Picture::ReportInactive), QAccessible::Button);
  EXPECT_EQ(name(Picture::ReportInactive), QString::fromUtf8(SeagullName));
  EXPECT_TRUE(state(Picture::ReportInactive).disabled);
  EXPECT_FALSE(state(Picture::ReportInactive).focusable);
  EXPECT_FALSE(
      actions(Picture::ReportInactive).contains(QAccessibleActionInterface::pressAction()));
  EXPECT_FALSE(child(Picture::ReportInactive)->focusPolicy() & Qt::TabFocus);
}

// The result lines' object names in reading order: down the left column, then down the right one.
QStringList ResultLinesInReadingOrder() {
  QStringList lines;
  for (const ResultLine line :
       {ResultLine::Rising, ResultLine::Setting, ResultLine::DayLength, ResultLine::Transit,
        ResultLine::Declination, ResultLine::Azimuth, ResultLine::JulianDate,
        ResultLine::CivilBegin, ResultLine::CivilEnd, ResultLine::NauticalBegin,
        ResultLine::NauticalEnd, ResultLine::AstronomicalBegin, ResultLine::AstronomicalEnd,
        ResultLine::TwilightLengths}) {
    lines << QString::fromUtf8(ObjectName(line).data(), qsizetype(ObjectName(line).size()));
  }
  return lines;
}

TEST_F(AccessibilityTest, TheResultLinesAreLabelsInReadingOrder) {
  typeAndCompute(MoscowDecember);
  const QStringList lines = ResultLinesInReadingOrder();
  QAccessibleInterface* window = Accessible(form.get());
  QStringList inOrder;
  for (int i = 0; i < window->childCount(); ++i) {
    QAccessibleInterface* line = window->child(i);
    EXPECT_EQ(window->indexOfChild(line), i);
    EXPECT_EQ(line->parent()->object(), form.get());
    if (!lines.contains(line->object()->objectName())) continue;
    inOrder << line->object()->objectName();
    EXPECT_EQ(line->role(), QAccessible::StaticText);
    EXPECT_EQ(line->text(QAccessible::Name), static_cast<QLabel*>(line->object())->text());
  }
  EXPECT_EQ(inOrder, lines);
  EXPECT_EQ(name(ResultLine::Rising), "Восход солнца в 8 час 53 мин");
  EXPECT_EQ(name(ResultLine::TwilightLengths), "Продолжительность сумерек  47 / 48 / 46");
}

// An empty line is nothing to read: the window's children are the lines that hold text.
TEST_F(AccessibilityTest, EmptyResultLinesAreNotInTheTree) {
  const QStringList lines = ResultLinesInReadingOrder();
  const auto linesInTree = [&] {
    QAccessibleInterface* window = Accessible(form.get());
    QStringList found;
    for (int i = 0; i < window->childCount(); ++i) {
      const QString name = window->child(i)->object()->objectName();
      if (lines.contains(name)) found << name;
    }
    return found;
  };
  EXPECT_EQ(linesInTree(), QStringList());
  EXPECT_EQ(Accessible(label(ResultLine::Setting))
                ->parent()
                ->indexOfChild(Accessible(label(ResultLine::Setting))),
            -1);
  typeAndCompute(MurmanskDecember);  // a polar night: its line, the others empty
  ASSERT_FALSE(linesInTree().isEmpty());
  EXPECT_EQ(linesInTree().front(), lines.front());
  EXPECT_LT(linesInTree().size(), lines.size());
  pressKey(Field::Day, Qt::Key_F1);
  EXPECT_EQ(linesInTree(), QStringList());
  field(Field::Day)->clear();  // an incomplete date: the message alone
  compute();
  EXPECT_EQ(linesInTree(), QStringList{lines.front()});
}

TEST_F(AccessibilityTest, TheWindowIsAFrameAndThePicturesAreImagesNamedFromWhatTheyShow) {
  EXPECT_EQ(Accessible(form.get())->role(), QAccessible::Window);
  for (const Picture picture : {Picture::DayBanner, Picture::NightBanner, Picture::TwilightPenguins,
                                Picture::AboutPressed, Picture::ExitPressed, Picture::Portrait}) {
    EXPECT_EQ(role(picture), QAccessible::Graphic) << ObjectName(picture);
    EXPECT_EQ(name(picture), QString::fromUtf8(LayoutOf(picture).description.data(),
                                               qsizetype(LayoutOf(picture).description.size())))
        << ObjectName(picture);
    EXPECT_FALSE(name(picture).isEmpty()) << ObjectName(picture);
  }
  EXPECT_EQ(name(Picture::TwilightPenguins), "Три танцующих пингвина");
}

TEST_F(AccessibilityTest, TheAboutBoxIsADialogThatEscapeDismisses) {
  QTest::keyClick(tabFrom(field(Field::CivilAltitude), 3), Qt::Key_Return);
  QPointer<QWidget> box;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() == "spr" && window->isVisible()) box = window;
  }
  ASSERT_FALSE(box.isNull());
  EXPECT_EQ(Accessible(box)->role(), QAccessible::Dialog);
  EXPECT_EQ(Accessible(box)->text(QAccessible::Name), "ЛБ \"Румбель-2008\"");
  QTest::keyClick(box, Qt::Key_Escape);
  EXPECT_TRUE(box.isNull() || !box->isVisible());
  EXPECT_TRUE(form->isVisible());  // Escape is OK, not the close button that ends the program
}

TEST_F(AccessibilityTest, SpaceOnTheSeagullWritesTheReportAndKeepsTheFocus) {
  type({"31", "12", "2009", "55", "45", "n", "37", "37", "e", "3", ""});
  QWidget* seagull = tabFrom(field(Field::CivilAltitude), 2);
  ASSERT_EQ(seagull, child(Picture::ReportButton));
  QTest::keyClick(seagull, Qt::Key_Space);
  EXPECT_EQ(report("ortivo55,75.html").count("<html>"), 1);
  EXPECT_EQ(form->focusWidget(), seagull);
  QTest::keyClick(seagull, Qt::Key_Return);
  EXPECT_EQ(report("ortivo55,75.html").count("<html>"), 2);
}

TEST_F(AccessibilityTest, EnterOnTheAboutFishOpensTheBoxAndSpaceOnTheExitFishAsks) {
  QWidget* about = tabFrom(field(Field::CivilAltitude), 3);
  ASSERT_EQ(about, child(Picture::AboutButton));
  QTest::keyClick(about, Qt::Key_Enter);
  bool boxShown = false;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    boxShown |= window->objectName() == "spr" && window->isVisible();
  }
  EXPECT_TRUE(boxShown);
  EXPECT_TRUE(shown(Picture::AboutButton));
  EXPECT_FALSE(shown(Picture::AboutPressed));

  QWidget* exit = tabFrom(field(Field::CivilAltitude), 4);
  ASSERT_EQ(exit, child(Picture::ExitButton));
  QTest::keyClick(exit, Qt::Key_Space);
  EXPECT_EQ(fakes.dialogs.questions, QStringList{"Хотите сойти с борта ?"});
  EXPECT_TRUE(shown(Picture::ExitButton));
  EXPECT_FALSE(shown(Picture::ExitPressed));
}

TEST_F(AccessibilityTest, AMouseClickOnTheFocusedFishKeepsTheFocusThere) {
  QWidget* about = tabFrom(field(Field::CivilAltitude), 3);
  ASSERT_EQ(about, child(Picture::AboutButton));
  QTest::mousePress(about, Qt::LeftButton);
  QTest::mouseRelease(child(Picture::AboutPressed), Qt::LeftButton);
  EXPECT_EQ(form->focusWidget(), about);
}

TEST_F(AccessibilityTest, AScreenReaderPressesThePictureButtons) {
  Accessible(child(Picture::ExitButton))
      ->actionInterface()
      ->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(fakes.dialogs.questions, QStringList{"Хотите сойти с борта ?"});
}

TEST_F(AccessibilityTest, TheCoordinatesLinkIsALinkThatSpaceAndEnterClick) {
  fakes.shortcutFolder.folder = fakes.home.path();
  EXPECT_EQ(role(CoordinatesLinkName), QAccessible::Link);
  EXPECT_EQ(name(CoordinatesLinkName), "Координаты городов");
  EXPECT_EQ(Accessible(child(CoordinatesLinkName))->text(QAccessible::Description),
            "Зайдите в Румбель на страничку с координатами городов!");
  QWidget* link = tabFrom(field(Field::CivilAltitude), 1);
  ASSERT_EQ(link, child(CoordinatesLinkName));
  QTest::keyClick(link, Qt::Key_Space);
  QTest::keyClick(link, Qt::Key_Return);
  Accessible(link)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(fakes.urlOpener.opened.size(), 3u);
}

TEST_F(AccessibilityTest, OtherKeysOnAPictureGoOnToTheWindow) {
  typeAndCompute(MoscowDecember);
  pressKey(Field::Day, Qt::Key_F1);  // the seagull comes back
  QWidget* seagull = tabFrom(field(Field::CivilAltitude), 2);
  QTest::keyClick(seagull, Qt::Key_Space, Qt::ControlModifier);
  QTest::keyClick(seagull, Qt::Key_A);
  EXPECT_TRUE(report("ortivo55,75.html").isEmpty());
  EXPECT_EQ(form->focusWidget(), seagull);
}

}  // namespace
}  // namespace ortivo
