// The window's layout as data, as any face reads it: one object name per control, every place
// inside the client area, colours that are RGB numbers.
#include "present/window_layout.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "input/field_rules.h"

namespace ortivo {
namespace {

std::vector<const LabelLayout*> AllLabels() {
  std::vector<const LabelLayout*> labels;
  for (const LabelLayout& caption : Form1Captions()) labels.push_back(&caption);
  for (const ResultLineLayout& line : Form1ResultLines()) labels.push_back(&line.label);
  for (const LabelLayout* own : {&StatusLineLayout(), &DateLineLayout(), &ClockLineLayout()}) {
    labels.push_back(own);
  }
  return labels;
}

TEST(WindowLayout, EachControlHasAnObjectNameOfItsOwn) {
  std::set<std::string> names;
  const auto add = [&](std::string_view name) {
    EXPECT_FALSE(name.empty());
    EXPECT_TRUE(names.insert(std::string(name)).second) << name;
  };
  for (const LabelLayout* label : AllLabels()) add(label->name);
  for (const PictureLayout& picture : Form1Pictures()) add(picture.name);
  for (const FieldRule& rule : FieldRules()) add(rule.name);
  add(ComputeButtonName);
  add(MakerNoticeName);
  add(WindowObjectName);
}

// The fields and the pictures are the window's numbered controls, Text1 to Text12 and Image1 to
// Image10, each table in the order of its numbers.
TEST(WindowLayout, FieldsAndPicturesAreTheNumberedControlsInOrder) {
  const auto numbered = [](std::string_view stem, std::size_t index) {
    return std::string(stem) + std::to_string(index + 1);
  };
  ASSERT_FALSE(FieldRules().empty());
  for (std::size_t i = 0; i < FieldRules().size(); ++i) {
    EXPECT_EQ(FieldRules()[i].name, numbered("Text", i));
  }
  EXPECT_EQ(FieldRules().back().name, "Text12");
  ASSERT_FALSE(Form1Pictures().empty());
  for (std::size_t i = 0; i < Form1Pictures().size(); ++i) {
    EXPECT_EQ(Form1Pictures()[i].name, numbered("Image", i));
  }
  EXPECT_EQ(Form1Pictures().back().name, "Image10");
}

TEST(WindowLayout, EveryPlaceLiesInTheClientArea) {
  const auto inside = [](int left, int top) {
    return left >= 0 && left < ClientWidth && top >= 0 && top < ClientHeight;
  };
  for (const LabelLayout* label : AllLabels()) {
    EXPECT_TRUE(inside(label->left, label->top)) << label->name;
    EXPECT_LE(label->colour, 0xFFFFFFu) << label->name;
    EXPECT_GT(label->font.points, 0) << label->name;
  }
  for (const PictureLayout& picture : Form1Pictures()) {
    EXPECT_TRUE(inside(picture.left, picture.top)) << picture.name;
    EXPECT_LE(picture.left + picture.width * TwipsPerPixel, ClientWidth) << picture.name;
    EXPECT_LE(picture.top + picture.height * TwipsPerPixel, ClientHeight) << picture.name;
    EXPECT_TRUE(picture.file.ends_with(".svg")) << picture.name;
  }
  for (const FieldRule& rule : FieldRules()) EXPECT_TRUE(inside(rule.left, rule.top)) << rule.name;
}

// The result lines in the order of ResultLine, the pictures in the order of Picture: a face indexes
// them by the control.
TEST(WindowLayout, TablesInTheOrderOfTheirControls) {
  for (const ResultLine line : ResultLines) {
    EXPECT_EQ(Form1ResultLines()[IndexOf(line)].line, line);
    EXPECT_EQ(&LayoutOf(line), &Form1ResultLines()[IndexOf(line)].label);
  }
  for (const PictureLayout& picture : Form1Pictures()) {
    EXPECT_EQ(&LayoutOf(picture.picture), &picture);
  }
}

}  // namespace
}  // namespace ortivo
