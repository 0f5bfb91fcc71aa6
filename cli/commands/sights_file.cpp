#include "cli/commands/sights_file.h"

#include <vector>

#include "input/height_of_eye.h"
#include "present/sight_lines.h"

namespace ortivo {

namespace {

constexpr std::size_t RequiredFields = 4;
constexpr std::size_t MostFields = 6;

// Fields between ';', or else between runs of blanks.
std::vector<std::string> Fields(std::string_view line) {
  std::vector<std::string> fields;
  const bool semicolons = line.find(';') != std::string_view::npos;
  std::string field;
  const auto end = [&] {
    std::string_view kept = field;
    while (!kept.empty() && (kept.front() == ' ' || kept.front() == '\t')) kept.remove_prefix(1);
    while (!kept.empty() && (kept.back() == ' ' || kept.back() == '\t')) kept.remove_suffix(1);
    if (semicolons || !kept.empty()) fields.emplace_back(kept);
    field.clear();
  };
  for (const char c : line) {
    if (semicolons ? c == ';' : c == ' ' || c == '\t') {
      end();
    } else {
      field += c;
    }
  }
  end();
  return fields;
}

SightLine ReadLine(int number, std::string_view text) {
  SightLine sight;
  sight.line = number;
  const std::vector<std::string> fields = Fields(text);
  if (fields.size() < RequiredFields || fields.size() > MostFields) {
    sight.error = "ожидается дата время высота край [высота глаза [поправка индекса]]";
    return sight;
  }
  sight.date = fields[0];
  const Reading time = ReadClockTime(fields[1]);
  if (!time.value) {
    sight.error = std::string(precise::PreciseErrorText(precise::PreciseError::BadTime));
    return sight;
  }
  sight.seconds = *time.value;
  const Reading altitude = ReadSextantAltitude(fields[2]);
  if (!altitude.value) {
    sight.error = std::string(BadAltitudeText);
    return sight;
  }
  sight.altitude = *altitude.value;
  const std::optional<precise::Limb> limb = ReadLimb(fields[3]);
  if (!limb) {
    sight.error = std::string(BadLimbText);
    return sight;
  }
  sight.limb = *limb;
  if (fields.size() > 4 && !fields[4].empty()) {
    sight.height = ReadHeightOfEye(fields[4]);
    if (!sight.height) {
      sight.error = std::string(precise::PreciseErrorText(precise::PreciseError::BadHeightOfEye));
      return sight;
    }
  }
  if (fields.size() > 5 && !fields[5].empty()) {
    const Reading index = ReadIndexCorrection(fields[5]);
    if (!index.value) {
      sight.error = std::string(BadIndexText);
      return sight;
    }
    sight.indexCorrection = index.value;
  }
  return sight;
}

}  // namespace

std::optional<SightLine> SightReader::next() {
  const std::optional<TextLine> line = lines_.next();
  if (!line) return std::nullopt;
  if (line->tooLong) {
    SightLine tooLong;
    tooLong.line = line->number;
    tooLong.error =
        "длиннее " + std::to_string(LongestSightLine) + " байт; дальше файл наблюдений не читается";
    return tooLong;
  }
  return ReadLine(line->number, line->text);
}

}  // namespace ortivo
