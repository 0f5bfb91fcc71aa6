// Writes the manual page with the lists of the tables' columns put in from the tables themselves,
// so that the manual names every column of the CSV as the program writes it.
//
//   manual-columns SOURCE PAGE
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>

#include "formats/sun_formats.h"
#include "formats/year_tables.h"

namespace {

// A text as roff reads it: minus signs, the degree sign and the dash by name.
std::string Roff(std::string_view text) {
  std::string roff;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::string_view rest = text.substr(i);
    if (rest.starts_with("°")) {
      roff += "\\(de";
      i += std::string_view("°").size() - 1;
    } else if (rest.starts_with("—")) {
      roff += "\\(em";
      i += std::string_view("—").size() - 1;
    } else if (text[i] == '-') {
      roff += "\\-";
    } else if (text[i] == '\\') {
      roff += "\\e";
    } else {
      roff += text[i];
    }
  }
  return roff;
}

bool Replace(std::string& page, std::string_view mark, const std::string& list) {
  const std::size_t at = page.find(mark);
  if (at == std::string::npos) return false;
  page.replace(at, mark.size(), Roff(list));
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: manual-columns SOURCE PAGE\n";
    return 2;
  }
  std::ifstream source(argv[1]);
  std::string page{std::istreambuf_iterator<char>(source), std::istreambuf_iterator<char>()};
  if (!source.eof() && source.fail()) return 1;
  const bool replaced = Replace(page, "{{day-csv-columns}}", ortivo::DayCsvColumnList()) &&
                        Replace(page, "{{precise-csv-columns}}", ortivo::PreciseCsvColumnList()) &&
                        Replace(page, "{{sun-csv-columns}}", ortivo::SunCsvColumnList());
  if (!replaced) {
    std::cerr << "manual-columns: a list's mark is missing in " << argv[1] << "\n";
    return 1;
  }
  std::ofstream out(argv[2]);
  out << page;
  return out.flush() ? 0 : 1;
}
