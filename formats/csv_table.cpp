#include "formats/csv_table.h"

namespace ortivo {

namespace {

constexpr char Quote = '"';

}  // namespace

void AppendCsvText(std::string& out, std::string_view text, const CsvDialect& dialect) {
  if (text.find_first_of(std::string{dialect.cell, Quote, '\r', '\n'}) == std::string::npos) {
    out += text;
    return;
  }
  out += Quote;
  for (const char c : text) {
    if (c == Quote) out += Quote;
    out += c;
  }
  out += Quote;
}

}  // namespace ortivo
