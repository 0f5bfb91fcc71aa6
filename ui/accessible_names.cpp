#include "ui/accessible_names.h"

#include <algorithm>

namespace ortivo {

namespace {

constexpr std::string_view ListSeparator = ", ";
constexpr std::string_view Alternative = " или ";

std::string_view RowNameOf(Field field) {
  for (const FieldRow& row : FieldRows) {
    if (std::find(row.fields.begin(), row.fields.end(), field) != row.fields.end()) return row.name;
  }
  return {};
}

std::string Spoken(std::string_view caption) {
  std::string spoken(caption);
  for (std::size_t at = spoken.find(ListSeparator); at != std::string::npos;
       at = spoken.find(ListSeparator, at + Alternative.size())) {
    spoken.replace(at, ListSeparator.size(), Alternative);
  }
  return spoken;
}

}  // namespace

std::string AccessibleFieldName(Field field) {
  return std::string(RowNameOf(field)) + ": " + Spoken(RuleOf(field).caption);
}

}  // namespace ortivo
