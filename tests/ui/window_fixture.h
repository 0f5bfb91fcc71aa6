// A loaded main window with recording services, and the helpers the window tests share.
#pragma once

// Mouse events go through the window system, as a real pointer's do: grabs and hidden widgets
// count.
#define QTEST_QPA_MOUSE_HANDLING

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <string_view>

#include "fake_services.h"
#include "input/field_rules.h"
#include "present/window_layout.h"
#include "ui/form1.h"
#include "ui/svg_picture.h"

namespace ortivo {

// The texts a user types, field by field; an empty text is not typed.
struct TypedInput {
  const char* day;
  const char* month;
  const char* year;
  const char* latitudeDegrees;
  const char* latitudeMinutes;
  const char* latitudeName;
  const char* longitudeDegrees;
  const char* longitudeMinutes;
  const char* longitudeName;
  const char* zone;
  const char* summerTime;
};

inline constexpr TypedInput MoscowDecember = {"15", "12", "2009", "55", "45", "n",
                                              "37", "37", "e",    "3",  ""};
inline constexpr TypedInput MoscowJune = {"15", "6",  "2009", "55", "45", "n",
                                          "37", "37", "e",    "3",  "1"};
inline constexpr TypedInput MurmanskJune = {"15", "6",  "2009", "68", "58", "n",
                                            "33", "05", "e",    "3",  "1"};
inline constexpr TypedInput MurmanskDecember = {"15", "12", "2009", "68", "58", "n",
                                                "33", "05", "e",    "3",  ""};

// The object name of a control, from the table that names it; a name as it is.
inline std::string_view ObjectName(std::string_view name) { return name; }
inline std::string_view ObjectName(Field field) { return RuleOf(field).name; }
inline std::string_view ObjectName(Picture picture) { return LayoutOf(picture).name; }
inline std::string_view ObjectName(ResultLine line) { return LayoutOf(line).name; }
inline std::string_view ObjectName(const LabelLayout& label) { return label.name; }

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override { load(); }

  void load() {
    form = std::make_unique<Form1>(fakes.services());
    ASSERT_TRUE(form->Load());
  }

  template <typename T = QWidget, typename Control>
  T* child(const Control& control) const {
    const std::string_view name = ObjectName(control);
    T* found = form->findChild<T*>(QString::fromUtf8(name.data(), qsizetype(name.size())));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  QLineEdit* field(Field which) const { return child<QLineEdit>(which); }
  template <typename Control>
  QLabel* label(const Control& control) const {
    return child<QLabel>(control);
  }
  template <typename Control>
  QString text(const Control& control) const {
    return label(control)->text();
  }
  template <typename Control>
  bool shown(const Control& control) const {
    return child(control)->isVisible();
  }

  void type(Field which, const char* keys) {
    if (*keys != '\0') QTest::keyClicks(field(which), QString::fromLatin1(keys));
  }
  void type(const TypedInput& input) {
    type(Field::Day, input.day);
    type(Field::Month, input.month);
    type(Field::Year, input.year);
    type(Field::LatitudeDegrees, input.latitudeDegrees);
    type(Field::LatitudeMinutes, input.latitudeMinutes);
    type(Field::LatitudeName, input.latitudeName);
    type(Field::LongitudeDegrees, input.longitudeDegrees);
    type(Field::LongitudeMinutes, input.longitudeMinutes);
    type(Field::LongitudeName, input.longitudeName);
    type(Field::Zone, input.zone);
    type(Field::SummerTime, input.summerTime);
  }
  void compute() { QTest::mouseClick(child<QPushButton>(ComputeButtonName), Qt::LeftButton); }
  void typeAndCompute(const TypedInput& input) {
    type(input);
    compute();
  }
  template <typename Control>
  void pressKey(const Control& focused, Qt::Key key) {
    QTest::keyClick(child(focused), key);
  }
  // The day banner and the active seagull shown, the night banner, penguins and inactive seagull
  // not.
  void expectStartUpPictures() const {
    EXPECT_TRUE(shown(Picture::DayBanner));
    EXPECT_TRUE(shown(Picture::ReportButton));
    EXPECT_FALSE(shown(Picture::NightBanner));
    EXPECT_FALSE(shown(Picture::TwilightPenguins));
    EXPECT_FALSE(shown(Picture::ReportInactive));
  }

  FakeServices fakes;
  std::unique_ptr<Form1> form;
};

}  // namespace ortivo
