#include "reference_rows.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace ortivo::precise {

namespace {

std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> cells;
  std::stringstream stream(line);
  std::string cell;
  while (std::getline(stream, cell, '\t')) cells.push_back(cell);
  return cells;
}

}  // namespace

const std::string& ReferenceRow::Text(const std::string& column) const {
  const auto found = cells.find(column);
  if (found == cells.end()) throw std::out_of_range("no column " + column);
  return found->second;
}

double ReferenceRow::Number(const std::string& column) const { return std::stod(Text(column)); }

std::optional<double> ReferenceRow::Seconds(const std::string& column) const {
  if (Text(column) == "-") return std::nullopt;
  return Number(column);
}

std::vector<ReferenceRow> ReadReferenceRows(const std::string& fileName) {
  std::ifstream file(std::string(ORTIVO_PRECISE_TEST_DATA) + "/" + fileName);
  std::vector<ReferenceRow> rows;
  std::vector<std::string> columns;
  std::string line;
  for (int number = 1; std::getline(file, line); ++number) {
    if (line.empty() || line[0] == '#') continue;
    const std::vector<std::string> cells = Cells(line);
    if (columns.empty()) {
      columns = cells;
      continue;
    }
    ReferenceRow row{.cells = {}, .line = number};
    for (std::size_t i = 0; i < columns.size() && i < cells.size(); ++i) {
      row.cells[columns[i]] = cells[i];
    }
    rows.push_back(row);
  }
  return rows;
}

}  // namespace ortivo::precise
