// The companion window of F2: the panels «Пеленг Солнца» and «Обсервация по Солнцу» over the
// window's fields, their lines those of `ortivo sun` and `ortivo sight` for the same question, and
// the window itself untouched.
#include "ui/sun_companion.h"

#include <QAccessible>

#include "present/sight_lines.h"
#include "present/sun_lines.h"
#include "ui/utf8.h"
#include "window_fixture.h"

namespace ortivo {
namespace {

class SunCompanionTest : public WindowTest {
 protected:
  SunCompanion* companion() const { return form->findChild<SunCompanion*>(); }
  QLineEdit* companionField(const char* name) const {
    return companion()->findChild<QLineEdit*>(name);
  }
  std::string lines() const {
    return companion()->findChild<QLabel*>("BearingLines")->text().toStdString();
  }
  std::string sightLines() const {
    return companion()->findChild<QLabel*>("SightLines")->text().toStdString();
  }
  void typeInto(const char* name, const char* text) {
    QLineEdit* edit = companionField(name);
    edit->clear();
    QTest::keyClicks(edit, QString::fromUtf8(text));
  }
};

// The lines of `ortivo sun` for the same date, place, clock and readings.
std::string SunLines(const TypedInput& place, double seconds, double compass, double variation) {
  SunQuestion question;
  question.moment = {.year = std::atoi(place.year),
                     .month = std::atoi(place.month),
                     .day = std::atoi(place.day),
                     .seconds = seconds,
                     .latitude = 55.75,
                     .longitude = 37 + 37.0 / 60,
                     .clockOffset = 3,
                     .horizon = {}};
  question.compass = compass;
  question.variation = variation;
  std::string lines;
  for (const std::string& line : AnswerSun(question, ',').lines) {
    lines += (lines.empty() ? "" : "\n") + line;
  }
  return lines;
}

TEST_F(SunCompanionTest, F2OpensTheCompanionWithoutTouchingTheWindow) {
  type(MoscowDecember);
  const QSize size = form->size();
  const int children = form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size();
  EXPECT_EQ(companion(), nullptr);
  pressKey(Field::Zone, Qt::Key_F2);
  ASSERT_NE(companion(), nullptr);
  EXPECT_TRUE(companion()->isVisible());
  EXPECT_TRUE(companion()->isWindow());
  EXPECT_EQ(companion()->windowTitle(), FromUtf8(CompanionWindowTitle));
  EXPECT_EQ(form->size(), size);
  // The companion is the window's only new child, and a window of its own.
  EXPECT_EQ(form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(), children + 1);
  EXPECT_EQ(text(ResultLine::Rising), "");
  // A second F2 brings the same companion forward.
  SunCompanion* first = companion();
  pressKey(Field::Day, Qt::Key_F2);
  EXPECT_EQ(form->findChildren<SunCompanion*>().size(), 1);
  EXPECT_EQ(companion(), first);
}

TEST_F(SunCompanionTest, TheFieldsAreNamedAndTheLinesAreTheCommandLines) {
  type(MoscowDecember);
  pressKey(Field::Zone, Qt::Key_F2);
  const SunPanelTexts texts;
  for (const auto& [name, caption] :
       {std::pair{"BearingTime", texts.time}, std::pair{"BearingCompass", texts.compass},
        std::pair{"BearingVariation", texts.variation}}) {
    ASSERT_NE(companionField(name), nullptr) << name;
    EXPECT_EQ(companionField(name)->accessibleName(), FromUtf8(caption)) << name;
  }
  EXPECT_EQ(companionField("BearingTime")->text(), "12:34");  // the clock's time
  typeInto("BearingTime", "09:30");
  typeInto("BearingCompass", "130");
  typeInto("BearingVariation", "7,5W");
  QTest::keyClick(companionField("BearingVariation"), Qt::Key_Return);
  EXPECT_EQ(lines(), SunLines(MoscowDecember, 9.5 * 3600, 130, -7.5));
  EXPECT_NE(lines().find("Девиация δ = "), std::string::npos);
}

TEST_F(SunCompanionTest, TheWindowsRefusalIsThePanels) {
  type(Field::Day, "15");
  pressKey(Field::Day, Qt::Key_F2);
  QTest::mouseClick(companion()->findChild<QPushButton*>("BearingCompute"), Qt::LeftButton);
  EXPECT_EQ(lines(), "Вы ввели неполные данные!");
  type(Field::Month, "12");
  type(Field::Year, "2009");
  QTest::mouseClick(companion()->findChild<QPushButton*>("BearingCompute"), Qt::LeftButton);
  EXPECT_EQ(lines(), "Вы не ввели широту!");
  // With the window's fields whole, the panel's own readings are refused with their messages.
  for (const Field f : {Field::Day, Field::Month, Field::Year}) field(f)->clear();
  type(MoscowDecember);
  typeInto("BearingTime", "25:00");
  QTest::mouseClick(companion()->findChild<QPushButton*>("BearingCompute"), Qt::LeftButton);
  EXPECT_EQ(lines(), precise::PreciseErrorText(precise::PreciseError::BadTime));
  typeInto("BearingTime", "09:30");
  typeInto("BearingCompass", "361");
  QTest::mouseClick(companion()->findChild<QPushButton*>("BearingCompute"), Qt::LeftButton);
  EXPECT_EQ(lines(), BadCompassText);
}

TEST_F(SunCompanionTest, TheWindowsCloseTakesTheCompanionAlong) {
  pressKey(Field::Day, Qt::Key_F2);
  ASSERT_TRUE(companion()->isVisible());
  form->close();
  EXPECT_FALSE(companion()->isVisible());
}

// The sight's panel: its fields named, its lines those of `ortivo sight` for the window's date,
// DR and clock, a refusal of the window's fields or of its own.
TEST_F(SunCompanionTest, TheSightPanelsLinesAreTheSightsLines) {
  type(MoscowDecember);
  pressKey(Field::Zone, Qt::Key_F2);
  const SightPanelTexts texts;
  for (const auto& [name, caption] :
       {std::pair{"SightTime", texts.time}, std::pair{"SightAltitude", texts.altitude},
        std::pair{"SightIndex", texts.indexCorrection}, std::pair{"SightHeight", texts.height},
        std::pair{"SightTemperature", texts.temperature},
        std::pair{"SightPressure", texts.pressure}}) {
    ASSERT_NE(companionField(name), nullptr) << name;
    EXPECT_EQ(companionField(name)->accessibleName(), FromUtf8(caption)) << name;
  }
  EXPECT_EQ(companion()->findChild<QWidget*>("SightLimb")->accessibleName(), FromUtf8(texts.limb));
  typeInto("SightTime", "12:30");
  typeInto("SightAltitude", "10:45,0");
  typeInto("SightHeight", "12");
  QTest::keyClick(companionField("SightHeight"), Qt::Key_Return);
  const ObserverReading reading = ReadObserverInput(form->fieldTexts());
  ASSERT_TRUE(reading.input);
  const SightAnswer expected = AnswerSightPanel(
      *reading.input, {.time = "12:30", .altitude = "10:45,0", .limb = "lower", .height = "12"},
      ',');
  ASSERT_FALSE(expected.error);
  std::string joined;
  for (const std::string& line : expected.lines) joined += (joined.empty() ? "" : "\n") + line;
  EXPECT_EQ(sightLines(), joined);
  EXPECT_TRUE(expected.interceptLine.starts_with("Перенос: ")) << expected.interceptLine;
  typeInto("SightAltitude", "95");
  QTest::mouseClick(companion()->findChild<QPushButton*>("SightCompute"), Qt::LeftButton);
  EXPECT_EQ(sightLines(), BadAltitudeText);
  field(Field::Zone)->clear();
  QTest::mouseClick(companion()->findChild<QPushButton*>("SightCompute"), Qt::LeftButton);
  EXPECT_EQ(sightLines(), InputErrorText(InputError::NoZone));
}

}  // namespace
}  // namespace ortivo
