#include "cli/observer_options.h"

#include <string_view>
#include <vector>

#include "input/field_rules.h"

namespace ortivo {

namespace {

constexpr char DateSeparator = '.';
constexpr std::string_view AngleSeparators = ": \t";

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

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
    error_ = "неверное значение " + std::string(option) + " «" + std::string(given) +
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
constexpr std::string_view LatitudeHint = "градусы[:минуты]N|S, например 55:45N или \"55 45 N\"";
constexpr std::string_view LongitudeHint = "градусы[:минуты]E|W, например 37:37E или \"37 37 E\"";
constexpr std::string_view ZoneHint = "номер часового пояса, например 3 или -5";
constexpr std::string_view CivilHint = "высоту Солнца -6 или -7";

void SetDate(FieldFiller& filler, const std::string& date) {
  if (date.empty()) return;
  const std::vector<std::string> parts = Split(date, std::string_view(&DateSeparator, 1), true);
  if (parts.size() != 3) return filler.refuse("--date", date, DateHint);
  filler.set(Field::Day, parts[0], "--date", date, DateHint);
  filler.set(Field::Month, parts[1], "--date", date, DateHint);
  filler.set(Field::Year, parts[2], "--date", date, DateHint);
}

// Degrees, optional minutes and the letter, from "55:45N", "55 45 N" or "55N".
void SetAngle(FieldFiller& filler, const std::string& text, Field degrees, Field minutes,
              Field letter, std::string_view option, std::string_view hint) {
  if (text.empty()) return;
  std::vector<std::string> pieces = Split(text, AngleSeparators, false);
  std::string name;
  if (!pieces.empty()) {
    std::string& last = pieces.back();
    std::size_t letters = last.size();
    while (letters > 0 && IsLetter(last[letters - 1])) --letters;
    name = last.substr(letters);
    last.erase(letters);
    if (last.empty()) pieces.pop_back();
  }
  if (pieces.empty() || pieces.size() > 2) return filler.refuse(option, text, hint);
  filler.set(degrees, pieces[0], option, text, hint);
  if (pieces.size() == 2) filler.set(minutes, pieces[1], option, text, hint);
  filler.set(letter, name, option, text, hint);
}

}  // namespace

OptionFields FieldTextsOfOptions(const ObserverOptions& options) {
  FieldFiller filler;
  SetDate(filler, options.date);
  SetAngle(filler, options.latitude, Field::LatitudeDegrees, Field::LatitudeMinutes,
           Field::LatitudeName, "--lat", LatitudeHint);
  SetAngle(filler, options.longitude, Field::LongitudeDegrees, Field::LongitudeMinutes,
           Field::LongitudeName, "--lon", LongitudeHint);
  filler.set(Field::Zone, options.zone, "--zone", options.zone, ZoneHint);
  if (options.summerTime) filler.set(Field::SummerTime, SummerTimeOn, "--summer", SummerTimeOn, "");
  filler.set(Field::CivilAltitude, options.civilAltitude, "--civil", options.civilAltitude,
             CivilHint);
  return filler.take();
}

}  // namespace ortivo
