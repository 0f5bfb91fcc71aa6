#include "cli/places/observer_options.h"

#include <string_view>
#include <vector>

#include "cli/options/shown_text.h"
#include "cli/places/angle_text.h"
#include "input/field_rules.h"

namespace ortivo {

namespace {

constexpr char DateSeparator = '.';
constexpr char IsoDateSeparator = '-';
constexpr std::size_t IsoYearDigits = 4;
constexpr std::size_t ShortestYear = 3;  // digits: "09" is the year 2009 to a person, 9 to a field

bool AllDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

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
    error_ = "неверное значение " + std::string(option) + " «" + ShownValue(given) +
             "»: ожидается " + std::string(hint);
  }
  void refuseWith(std::string_view option, std::string_view given, std::string_view why) {
    if (!error_.empty()) return;
    error_ = "неверное значение " + std::string(option) + " «" + ShownValue(given) +
             "»: " + std::string(why);
  }
  // The range warning of a field that would hold this text.
  void refuseAsWarning(Field field, std::string_view text) {
    if (refusal_.empty()) refusal_ = RangeWarning(field, text).value_or("");
  }

  OptionFields take() {
    if (!error_.empty()) return {std::nullopt, error_, ""};
    if (!refusal_.empty()) return {std::nullopt, "", refusal_};
    return {texts_, "", ""};
  }

 private:
  FieldTexts texts_{};
  std::string error_;
  std::string refusal_;
};

constexpr std::string_view DateHint = "день.месяц.год, например 15.12.2009";
constexpr std::string_view LatitudeHint =
    "градусы[:минуты[:секунды]]N|S или градусы со знаком, например 55:45N, 55.7558N или -33.92";
constexpr std::string_view LongitudeHint =
    "градусы[:минуты[:секунды]]E|W или градусы со знаком, например 37:37E, 37.6173E или -70.67";
constexpr std::string_view ZoneHint = "номер часового пояса, например 3, +3 или -5";
constexpr std::string_view CivilHint = "высоту Солнца -6 или -7";

constexpr std::string_view ShortYearHint = "год пишется четырьмя цифрами, например 15.12.2009";
// Minutes of 60 as a field would hold them: the text of its warning.
constexpr std::string_view SixtyMinutes = "60";

void SetDate(FieldFiller& filler, const std::string& given, std::string_view option) {
  if (given.empty()) return;
  const std::string date = DateInFieldForm(given);
  const std::vector<std::string> parts = Split(date, std::string_view(&DateSeparator, 1), true);
  if (parts.size() != 3) return filler.refuse(option, given, DateHint);
  filler.set(Field::Day, parts[0], option, given, DateHint);
  filler.set(Field::Month, parts[1], option, given, DateHint);
  filler.set(Field::Year, parts[2], option, given, DateHint);
  if (AllDigits(parts[2]) && parts[2].size() < ShortestYear) {
    filler.refuseWith(option, given, ShortYearHint);
  }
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
  if (angle->partOf60OrMore) filler.refuseAsWarning(f.minutes, SixtyMinutes);
}

// The zone with an optional sign: "+3", "-5", "−5".
std::string ZoneText(const std::string& zone) {
  std::string text = WithAsciiMinus(WithoutBlanks(zone));
  if (text.size() > 1 && text.front() == '+' && text[1] >= '0' && text[1] <= '9') text.erase(0, 1);
  return text;
}

}  // namespace

std::string DateInFieldForm(std::string_view given) {
  const std::string_view date = WithoutBlanks(given);
  const std::vector<std::string> parts = Split(date, std::string_view(&IsoDateSeparator, 1), true);
  if (parts.size() == 3 && parts[0].size() == IsoYearDigits && AllDigits(parts[0]) &&
      AllDigits(parts[1]) && AllDigits(parts[2])) {
    return parts[2] + DateSeparator + parts[1] + DateSeparator + parts[0];
  }
  return std::string(date);
}

OptionFields FieldTextsOfOptions(const ObserverOptions& options) {
  FieldFiller filler;
  SetDate(filler, options.date, options.dateOption);
  SetAngle(filler, options.latitude, LatitudeFields);
  SetAngle(filler, options.longitude, LongitudeFields);
  filler.set(Field::Zone, ZoneText(options.zone), "--zone", options.zone, ZoneHint);
  if (options.summerTime) filler.set(Field::SummerTime, SummerTimeOn, "--summer", SummerTimeOn, "");
  filler.set(Field::CivilAltitude, options.civilAltitude, "--civil", options.civilAltitude,
             CivilHint);
  return filler.take();
}

}  // namespace ortivo
