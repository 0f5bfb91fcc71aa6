// The captions of the fields as data: every field stands in one row, its caption on the field's
// own row and to its left, and the names a screen reader gives the fields are the window's.
#include "present/field_captions.h"

#include <gtest/gtest.h>

#include <map>

#include "input/field_rules.h"

namespace ortivo {
namespace {

TEST(FieldCaptions, EveryFieldStandsInOneRowWithItsCaptionToItsLeft) {
  std::map<Field, int> seen;
  for (const FieldRow& row : FieldRows()) {
    int left = row.caption.left;
    for (const FieldCaption& cell : row.cells) {
      ++seen[cell.field];
      const FieldRule& rule = RuleOf(cell.field);
      EXPECT_EQ(cell.caption.text, rule.caption) << rule.name;
      EXPECT_LT(cell.caption.left, rule.left) << rule.name;
      EXPECT_GT(cell.caption.left, left) << rule.name << ": the cells go from left to right";
      EXPECT_LT(std::abs(cell.caption.top - rule.top), FieldHeight) << rule.name;
      EXPECT_EQ(row.caption.top, cell.caption.top) << rule.name;
      left = rule.left;
      EXPECT_EQ(&CaptionOf(cell.field), &cell.caption) << rule.name;
    }
  }
  for (const FieldRule& rule : FieldRules()) EXPECT_EQ(seen[rule.field], 1) << rule.name;
}

TEST(FieldCaptions, NamesForAScreenReaderAreTheRowAndTheCaption) {
  const std::map<Field, std::string> expected = {
      {Field::Day, "Дата: день"},
      {Field::Month, "Дата: месяц"},
      {Field::Year, "Дата: год"},
      {Field::LatitudeDegrees, "Широта: градусы"},
      {Field::LatitudeMinutes, "Широта: минуты"},
      {Field::LatitudeName, "Широта: N или S"},
      {Field::LongitudeDegrees, "Долгота: градусы"},
      {Field::LongitudeMinutes, "Долгота: минуты"},
      {Field::LongitudeName, "Долгота: E или W"},
      {Field::Zone, "Поправки: № пояса"},
      {Field::SummerTime, "Поправки: летнее время"},
      {Field::CivilAltitude, "Поправки: сумерки"},
  };
  for (const auto& [field, name] : expected) {
    EXPECT_EQ(AccessibleFieldName(field), name) << RuleOf(field).name;
  }
}

TEST(FieldCaptions, OnlyTheLatitudeRowOpensTheCityPage) {
  std::vector<std::string_view> opening;
  for (const FieldRow& row : FieldRows()) {
    if (row.caption.opensCoordinatesPage) opening.push_back(row.caption.name);
  }
  EXPECT_EQ(opening, std::vector<std::string_view>{CoordinatesLinkName});
}

}  // namespace
}  // namespace ortivo
