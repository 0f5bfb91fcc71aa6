#include "present/field_captions.h"

#include <algorithm>

#include "input/field_rules.h"

namespace ortivo {

namespace {

constexpr Rgb Black = 0x000000;
constexpr std::string_view ListSeparator = ", ";
constexpr std::string_view Alternative = " или ";

LabelLayout Caption(std::string_view name, std::string_view text, int left, int top,
                    std::string_view toolTip = "", bool opensCoordinatesPage = false) {
  return {name, text, left, top, RegularFont, Black, toolTip, opensCoordinatesPage};
}

// A field's caption: the field rule's text, at its place in twips.
FieldCaption Cell(Field field, std::string_view name, int left, int top,
                  std::string_view toolTip = "") {
  return {field, Caption(name, RuleOf(field).caption, left, top, toolTip)};
}

std::string Spoken(std::string_view caption) {
  std::string spoken(caption);
  for (std::size_t at = spoken.find(ListSeparator); at != std::string::npos;
       at = spoken.find(ListSeparator, at + Alternative.size())) {
    spoken.replace(at, ListSeparator.size(), Alternative);
  }
  return spoken;
}

const FieldRow& RowOf(Field field) {
  for (const FieldRow& row : FieldRows()) {
    for (const FieldCaption& cell : row.cells) {
      if (cell.field == field) return row;
    }
  }
  return FieldRows().front();  // every field stands in a row (a test checks it)
}

}  // namespace

const std::array<FieldRow, 4>& FieldRows() {
  static const std::array<FieldRow, 4> rows = {{
      {"Дата",
       Caption("Label16", "Введите дату", 240, 975),
       {{Cell(Field::Day, "Label17", 4200, 975), Cell(Field::Month, "Label18", 6240, 975),
         Cell(Field::Year, "Label19", 8880, 975)}}},
      {"Широта",
       Caption(CoordinatesLinkName, "Введите широту", 240, 1335,
               "Зайдите в Румбель на страничку с координатами городов!", true),
       {{Cell(Field::LatitudeDegrees, "Label21", 3960, 1335),
         Cell(Field::LatitudeMinutes, "Label22", 6120, 1335),
         Cell(Field::LatitudeName, "Label27", 8760, 1335)}}},
      {"Долгота",
       Caption("Label24", "Введите долготу", 240, 1680),
       {{Cell(Field::LongitudeDegrees, "Label25", 3960, 1680),
         Cell(Field::LongitudeMinutes, "Label26", 6120, 1680),
         Cell(Field::LongitudeName, "Label28", 8760, 1680)}}},
      {"Поправки",
       Caption("Label29", "Введите поправки", 240, 2040,
               "Введите № часового пояса, летнее время 1 час и поправку высоты Солнца для "
               "сумерек -7 или -6"),
       {{Cell(Field::Zone, "Label35", 3960, 2040, "Номер часового пояса"),
         Cell(Field::SummerTime, "Label34", 5640, 2040, "Летом +1 к № часового пояса"),
         Cell(Field::CivilAltitude, "Label36", 8400, 2040,
              "Для расчета сумерек можно ввести -7 или -6 градусов")}}},
  }};
  return rows;
}

const LabelLayout& CaptionOf(Field field) {
  const FieldRow& row = RowOf(field);
  return std::find_if(row.cells.begin(), row.cells.end(),
                      [field](const FieldCaption& cell) { return cell.field == field; })
      ->caption;
}

std::string AccessibleFieldName(Field field) {
  return std::string(RowOf(field).name) + ": " + Spoken(RuleOf(field).caption);
}

}  // namespace ortivo
