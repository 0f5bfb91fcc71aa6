#include "cli/zones/zone_failure_text.h"

#include "cli/options/shown_text.h"
#include "present/day_words.h"

namespace ortivo {

std::optional<std::string> ZoneFailureText(const ZoneReading& reading, std::string_view name,
                                           const std::string& folder) {
  using Failure = ZoneReading::Failure;
  switch (reading.failure) {
    case Failure::None:
      return std::nullopt;
    case Failure::Unknown:
      return "нет такого часового пояса в tzdata: " + ShownValue(name);
    case Failure::NoFolder:
      return "нет папки часовых поясов tzdata (ее задает TZDIR): " + ShownText(folder);
    case Failure::Damaged:
      return "файл часового пояса " + ShownText(name) + " поврежден: " + ShownText(reading.path);
    case Failure::LinkLoop:
      return "ссылки часового пояса " + ShownText(name) +
             " замкнуты в круг: " + ShownText(reading.path);
  }
  return std::nullopt;
}

std::string SkippedDateText(std::string_view zoneName) {
  return "В поясе " + ShownText(zoneName) + " этой даты не было: часы перевели через весь день!";
}

std::optional<std::string> RepeatedReadingText(const ReadingInstant& reading) {
  if (!reading.repeated) return std::nullopt;
  return "Это время часы показывают дважды: взято первое" +
         std::string(ClockReadingWords(reading.offset.summer ? ClockReading::Summer
                                                             : ClockReading::Standard));
}

}  // namespace ortivo
