#include "cli/places/observer_options.h"

#include <string_view>
#include <vector>

#include "cli/options/shown_text.h"
#include "cli/places/angle_text.h"
#include "input/field_rules.h"

namespace ortivo {

namespace {

constexpr char DateSeparator = '.';

std::vector<std::string> Split(std::string_view text, std::string_view separators, bool keepEmpty) {
  std::vector<std::string> pieces;
  std::string piece;
  for (const char c : text) {
    if (separators.find(c) == std::string_view::npos) {
      piece += c;
      continue;
    }
    if (keepEmpty || !piece.empty()) pieces.push_back(piece);
    piece.clear();
  }
  if (keepEmpty || !piece.empty()) pieces.push_back(piece);
  return pieces;
}

// Collects the field texts; the first piece a field would not take as it stands spoils the whole.
class FieldFiller {
 public:
  FieldFiller() = default;

  // The text as the field would hold it after a paste, when that is the text itself (letters in
  // upper case) and fits the field's length limit.
  // given is the option's whole text, for the message.
  void set(Field field, std::string_view text, std::string_view option, std::string_view given,
           std::string_view hint) {
    const FieldRule& rule = RuleOf(field);
    const std::string filtered = FilterInsertedText(text, rule.allowed);
    const bool kept = filtered.size() == text.size();
    const bool fits = rule.maxLength == 0 || filtered.size() <= std::size_t(rule.maxLength);
    if (!kept || !fits) refuse(option, given, hint);
    texts_[IndexOf(field)] = filtered;
  }

  void refuse(std::string_view option, std::string_view given, std::string_view hint) {
    if (!error_.empty()) return;
    error_ = "неверное значение " + std::string(option) + " «" + ShownText(given) +
             "»: ожидается " + std::string(hint);
  }

  OptionFields take() {
    if (!error_.empty()) return {std::nullopt, error_};
    return {texts_, ""};
  }

 private:
  FieldTexts texts_{};
  std::string error_;
};

constexpr std::string_view DateHint = "день.месяц.год, например 15.12.2009";
constexpr std::string_view LatitudeHint =
    "градусы[:минуты[:секунды]]N|S или градусы со знаком, например 55:45N, 55.7558N или -33.92";
constexpr std::string_view LongitudeHint =
    "градусы[:минуты[:секунды]]E|W или градусы со знаком, например 37:37E, 37.6173E или -70.67";
constexpr std::string_view ZoneHint = "номер часового пояса, например 3, +3 или -5";
constexpr std::string_view CivilHint = "высоту Солнца -6 или -7";

void SetDate(FieldFiller& filler, const std::string& date) {
  if (date.empty()) return;
  const std::vector<std::string> parts = Split(date, std::string_view(&DateSeparator, 1), true);
  if (parts.size() != 3) return filler.refuse("--date", date, DateHint);
  filler.set(Field::Day, parts[0], "--date", date, DateHint);
  filler.set(Field::Month, parts[1], "--date", date, DateHint);
  filler.set(Field::Year, parts[2], "--date", date, DateHint);
}

// Degrees, minutes and the letter in any of the forms of ReadAngleText.
struct AngleFields {
  Field degrees, minutes, letter;
  char positive, negative;  // the letters of a sign
  std::string_view option, hint;
};
constexpr AngleFields LatitudeFields{Field::LatitudeDegrees,
                                     Field::LatitudeMinutes,
                                     Field::LatitudeName,
                                     'N',
                                     'S',
                                     "--lat",
                                     LatitudeHint};
constexpr AngleFields LongitudeFields{Field::LongitudeDegrees,
                                      Field::LongitudeMinutes,
                                      Field::LongitudeName,
                                      'E',
                                      'W',
                                      "--lon",
                                      LongitudeHint};

void SetAngle(FieldFiller& filler, const std::string& text, const AngleFields& f) {
  if (text.empty()) return;
  const std::optional<AngleTexts> angle = ReadAngleText(text, f.positive, f.negative);
  const std::string_view option = f.option, hint = f.hint;
  if (!angle) return filler.refuse(option, text, hint);
  filler.set(f.degrees, angle->degrees, option, text, hint);
  filler.set(f.minutes, angle->minutes, option, text, hint);
  filler.set(f.letter, angle->letter, option, text, hint);
}

// The zone with an optional sign: "+3", "-5", "−5".
std::string ZoneText(const std::string& zone) {
  std::string text = WithAsciiMinus(zone);
  if (text.size() > 1 && text.front() == '+' && text[1] >= '0' && text[1] <= '9') text.erase(0, 1);
  return text;
}

}  // namespace

OptionFields FieldTextsOfOptions(const ObserverOptions& options) {
  FieldFiller filler;
  SetDate(filler, options.date);
  SetAngle(filler, options.latitude, LatitudeFields);
  SetAngle(filler, options.longitude, LongitudeFields);
  filler.set(Field::Zone, ZoneText(options.zone), "--zone", options.zone, ZoneHint);
  if (options.summerTime) filler.set(Field::SummerTime, SummerTimeOn, "--summer", SummerTimeOn, "");
  filler.set(Field::CivilAltitude, options.civilAltitude, "--civil", options.civilAltitude,
             CivilHint);
  return filler.take();
}

}  // namespace ortivo
