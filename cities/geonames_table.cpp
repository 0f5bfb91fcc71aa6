#include "cities/geonames_table.h"

#include <charconv>
#include <optional>

namespace ortivo {

namespace {

// The columns of GeoNames' dump.
constexpr std::size_t NameColumn = 1, AsciiColumn = 2, AlternatesColumn = 3, LatitudeColumn = 4,
                      LongitudeColumn = 5, CountryColumn = 8, Admin1Column = 10,
                      PopulationColumn = 14, ZoneColumn = 17, Columns = 19;

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

template <typename Number>
std::optional<Number> NumberOf(std::string_view text) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

GeonamesTable ParseGeonamesTable(std::string_view text) {
  GeonamesTable table;
  int lineNumber = 0;
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) continue;
    const std::vector<std::string_view> fields = Split(line, '\t');
    if (fields.size() < Columns) {
      table.badLine = lineNumber;
      return table;
    }
    const std::optional<double> latitude = NumberOf<double>(fields[LatitudeColumn]);
    const std::optional<double> longitude = NumberOf<double>(fields[LongitudeColumn]);
    const std::optional<unsigned> population = NumberOf<unsigned>(fields[PopulationColumn]);
    if (!latitude || !longitude || !population) {
      table.badLine = lineNumber;
      return table;
    }
    GeonamesRecord record{std::string(fields[NameColumn]),
                          std::string(fields[AsciiColumn]),
                          {},
                          *latitude,
                          *longitude,
                          std::string(fields[CountryColumn]),
                          std::string(fields[Admin1Column]),
                          *population,
                          std::string(fields[ZoneColumn])};
    if (!fields[AlternatesColumn].empty()) {
      for (const std::string_view name : Split(fields[AlternatesColumn], ','))
        record.alternates.emplace_back(name);
    }
    table.records.push_back(std::move(record));
  }
  return table;
}

}  // namespace ortivo
