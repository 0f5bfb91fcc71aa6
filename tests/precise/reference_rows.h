// Reading the tab-separated reference files of tests/data/precise: '#' lines are comments, the
// first other line names the columns.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ortivo::precise {

struct ReferenceRow {
  std::map<std::string, std::string> cells;  // by column name
  int line = 0;                              // in the file, for the failure message

  const std::string& Text(const std::string& column) const;
  double Number(const std::string& column) const;
  std::optional<double> Seconds(const std::string& column) const;  // "-": none
};

// The rows of a file under tests/data/precise; none when it cannot be read.
std::vector<ReferenceRow> ReadReferenceRows(const std::string& fileName);

}  // namespace ortivo::precise
