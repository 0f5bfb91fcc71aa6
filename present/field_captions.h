// The captions of the input fields as the window shows them, row by row, with the name a screen
// reader gives each field: the row it stands in and its caption ("Дата: день", "Широта: N или S").
// Every face reads them from here: the window and the page alike. Texts are UTF-8.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "input/controls.h"
#include "present/window_layout.h"

namespace ortivo {

// A field and the caption to its left.
struct FieldCaption {
  Field field;
  LabelLayout caption;
};

// A row of fields: what it holds ("Дата"), its caption ("Введите дату") and its three fields
// from left to right.
struct FieldRow {
  std::string_view name;
  LabelLayout caption;
  std::array<FieldCaption, 3> cells;
};

// The four rows, from the date down to the corrections.
const std::array<FieldRow, 4>& FieldRows();

// The caption of a field.
const LabelLayout& CaptionOf(Field field);

// The row's name, a colon and the field's caption; a caption that lists letters ("N, S") offers
// them as alternatives ("N или S").
std::string AccessibleFieldName(Field field);

// The name of the latitude row's caption, which opens the page of city coordinates: what it
// opens, not the caption it stands in. Its tool tip describes it.
inline constexpr std::string_view CoordinatesLinkAccessibleName = "Координаты городов";

}  // namespace ortivo
