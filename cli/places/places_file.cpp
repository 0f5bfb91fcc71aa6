#include "cli/places/places_file.h"

#include <istream>
#include <vector>

#include "cli/options/shown_text.h"
#include "cli/places/angle_text.h"

namespace ortivo {

namespace {

constexpr char FieldSeparator = ';';
constexpr std::size_t RequiredFields = 4;
constexpr std::size_t MostFields = 6;

std::vector<std::string> Fields(std::string_view line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = line.find(FieldSeparator, start);
    fields.emplace_back(WithoutBlanks(line.substr(start, end - start)));
    if (end == std::string_view::npos) return fields;
    start = end + 1;
  }
}

// A zone that is not a whole number with an optional sign is a name of tzdata.
bool IsZoneName(std::string_view zone) {
  for (const char c : zone) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '/') return true;
  }
  return false;
}

PlaceLine ReadLine(int number, std::string_view line) {
  PlaceLine place;
  place.line = number;
  const std::vector<std::string> fields = Fields(line);
  if (fields.size() < RequiredFields || fields.size() > MostFields) {
    place.error = "ожидается имя;широта;долгота;пояс[;летнее время;высота]";
    return place;
  }
  place.name = fields[0];
  place.options.civilAltitude.clear();  // none given: the command's
  place.options.latitude = fields[1];
  place.options.longitude = fields[2];
  if (IsZoneName(fields[3])) {
    place.timeZone = fields[3];
  } else {
    place.options.zone = fields[3];
  }
  if (fields.size() > 4) {
    if (fields[4] != "" && fields[4] != "0" && fields[4] != "1") {
      place.error = "летнее время: 1, 0 или пусто";
      return place;
    }
    place.options.summerTime = fields[4] == "1";
    if (place.timeZone && place.options.summerTime) {
      place.error = "летнее время берется из правил пояса " + ShownText(*place.timeZone);
      return place;
    }
  }
  if (fields.size() > 5 && !fields[5].empty()) {
    if (fields[5] != "-6" && fields[5] != "-7") {
      place.error = "высота Солнца для сумерек: -6 или -7";
      return place;
    }
    place.options.civilAltitude = fields[5];
  }
  return place;
}

}  // namespace

PlaceReader::PlaceReader(std::istream& in) : lines_(in, LongestPlaceLine) {}

std::optional<PlaceLine> PlaceReader::next() {
  const std::optional<TextLine> line = lines_.next();
  if (!line) return std::nullopt;
  if (line->tooLong) {
    PlaceLine tooLong;
    tooLong.line = line->number;
    tooLong.error =
        "длиннее " + std::to_string(LongestPlaceLine) + " байт; дальше файл мест не читается";
    return tooLong;
  }
  return ReadLine(line->number, line->text);
}

}  // namespace ortivo
