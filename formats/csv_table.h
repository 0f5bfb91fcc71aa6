// A table of CSV (RFC 4180) as one list of columns: each column's name, its unit as the manual
// gives it, how its cell is written and what stands where a row has no value. The header, every
// row and the manual's list of columns all come from the list.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace ortivo {

// The CSV's dialect: commas between cells and decimal points, or (for a spreadsheet in a Russian
// locale, which reads "10,97" as a number) semicolons between cells and decimal commas.
struct CsvDialect {
  char cell = ',';
  char decimal = '.';
};

// Records end with CR LF.
inline constexpr std::string_view CsvRecordEnd = "\r\n";

// A column of a table of Row.
template <class Row>
struct CsvColumn {
  std::string_view name;
  std::string_view unit;  // what the cells hold, for the manual; empty where the name says it
  // Appends the row's cell; false, and nothing appended, where the row has no such value.
  bool (*cell)(std::string& out, const Row& row, const CsvDialect& dialect);
  std::string_view absent = "";  // the cell where the row has no value
};

// The cells of the columns, or their names; each after a separator but the table's first.
template <class Row>
void AppendCsvNames(std::string& out, std::span<const CsvColumn<Row>> columns,
                    const CsvDialect& dialect, bool& first) {
  for (const CsvColumn<Row>& column : columns) {
    if (!first) out += dialect.cell;
    first = false;
    out += column.name;
  }
}

template <class Row>
void AppendCsvCells(std::string& out, std::span<const CsvColumn<Row>> columns, const Row& row,
                    const CsvDialect& dialect, bool& first) {
  for (const CsvColumn<Row>& column : columns) {
    if (!first) out += dialect.cell;
    first = false;
    if (!column.cell(out, row, dialect)) out += column.absent;
  }
}

// The manual's list of the columns: "date, kind, clock_offset (часы), …", the columns of one unit
// in a run named once after the last of them.
template <class Row>
std::string CsvColumnList(std::span<const CsvColumn<Row>> columns) {
  std::string list;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (i != 0) list += ", ";
    list += columns[i].name;
    const bool runEnds = i + 1 == columns.size() || columns[i + 1].unit != columns[i].unit;
    if (runEnds && !columns[i].unit.empty()) {
      list += " (";
      list += columns[i].unit;
      list += ')';
    }
  }
  return list;
}

// A text that may hold the separator, a quotation mark or a line end, quoted (RFC 4180).
void AppendCsvText(std::string& out, std::string_view text, const CsvDialect& dialect);

}  // namespace ortivo
