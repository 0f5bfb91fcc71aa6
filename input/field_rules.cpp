#include "input/field_rules.h"

#include <limits>

#include "engine/arithmetic.h"

namespace ortivo {

namespace {

constexpr std::string_view Digits = "0123456789";
constexpr std::string_view SignedDigits = "0123456789-";
constexpr std::string_view LatitudeLetters = "NS";
constexpr std::string_view LongitudeLetters = "WE";
constexpr std::string_view SummerTimeDigit = SummerTimeOn;  // the only character typed
constexpr std::string_view SummerTimeWritten = "01";        // the texts the report writes
constexpr std::string_view TwilightCharacters = "67-";

constexpr std::string_view Thunder = "Гром и молния!";
constexpr std::string_view Caramba = "Карамба!";
constexpr std::string_view Polundra = "Полундра!";
constexpr std::string_view ThreeThousandDevils = "Три тысячи чертей!";
constexpr std::string_view MinutesMessage = "В 1 градусе не более 60 минут!";

constexpr int NoLimit = 0;

bool OutOfRange(const RangeCheck& check, double value) {
  const bool tooHigh = check.highExclusive ? value >= check.high : value > check.high;
  const bool tooLow = check.hasLow && value < check.low;
  return tooHigh || tooLow;
}

// The rule and object name of each field, in the order of Field.
constexpr std::array<FieldRule, FieldCount> Rules = {{
    {Field::Day, "Text1", "day of the month", 5040, 960, "день", 2, "", Digits,
     RangeCheck{0, 32, true, true, Polundra, "В месяце не более 31 дня!"}, Digits},
    {Field::Month, "Text2", "month number", 7200, 960, "месяц", 2, "", Digits,
     RangeCheck{0, 12, false, true, Caramba, "В году 12 месяцев!"}, Digits},
    {Field::Year, "Text3", "year", 9480, 960, "год", 4, "", Digits, std::nullopt, Digits},
    {Field::LatitudeDegrees, "Text4", "latitude, whole degrees", 5040, 1320, "градусы", 2, "",
     Digits, RangeCheck{0, 90, false, true, Thunder, "Широта не может быть более 90 градусов!"},
     Digits},
    {Field::LongitudeDegrees, "Text5", "longitude, whole degrees", 5040, 1680, "градусы", 3, "",
     Digits, RangeCheck{0, 180, false, true, Thunder, "Долгота не может быть более 180 градусов!"},
     Digits},
    {Field::Zone, "Text6", "time-zone number, signed", 5040, 2040, "№ пояса", NoLimit, "",
     SignedDigits,
     RangeCheck{-12, 12, false, true, Thunder, "Часовой пояс не может быть более 12!"},
     SignedDigits},
    {Field::LatitudeMinutes, "Text7", "latitude, whole minutes", 7200, 1320, "минуты", 2, "",
     Digits, RangeCheck{0, 60, true, true, ThreeThousandDevils, MinutesMessage}, Digits},
    {Field::LongitudeMinutes, "Text8", "longitude, whole minutes", 7200, 1680, "минуты", 2, "",
     Digits, RangeCheck{0, 60, true, true, Thunder, MinutesMessage}, Digits},
    {Field::LatitudeName, "Text9", "latitude name, N or S", 9480, 1320, "N, S", 1, "",
     LatitudeLetters, std::nullopt, LatitudeLetters},
    {Field::LongitudeName, "Text10", "longitude name, E or W", 9480, 1680, "E, W", 1, "",
     LongitudeLetters, std::nullopt, LongitudeLetters},
    {Field::SummerTime, "Text11", "summer time: \"1\" for one extra hour, empty for none", 7200,
     2040, "летнее время", 1, "", SummerTimeDigit,
     RangeCheck{0, 1, false, false, Caramba, "Летом +1 час, не больше и не меньше!"},
     SummerTimeWritten},
    {Field::CivilAltitude, "Text12", "Sun's altitude for civil twilight, degrees", 9480, 2040,
     "сумерки", 2, "-6", TwilightCharacters, std::nullopt, TwilightCharacters},
}};
static_assert(InControlOrder(Rules, &FieldRule::field));

}  // namespace

const std::array<FieldRule, FieldCount>& FieldRules() { return Rules; }

const FieldRule& RuleOf(Field field) { return FieldRules()[IndexOf(field)]; }

const std::array<std::string_view, FieldCount + 1>& FocusOrder() {
  static const std::array<std::string_view, FieldCount + 1> order = [] {
    std::array<std::string_view, FieldCount + 1> names{};
    std::size_t next = 0;
    for (const FieldRule& rule : FieldRules()) {
      names[next++] = rule.name;
      if (rule.field == Field::LatitudeDegrees) names[next++] = ComputeButtonName;
    }
    return names;
  }();
  return order;
}

char32_t FilterKeystroke(char32_t code, std::string_view allowed) {
  const char32_t upper = (code >= U'a' && code <= U'z') ? code - U'a' + U'A' : code;
  if (upper == BackspaceCode) return upper;
  for (const char c : allowed) {
    if (static_cast<unsigned char>(c) == upper) return upper;
  }
  return 0;
}

std::string FilterInsertedText(std::string_view text, std::string_view allowed) {
  // The allowed sets are ASCII. In UTF-8 every byte of a longer sequence, and every byte of an
  // invalid one, lies above 0x7F, so byte by byte only the one-byte characters can pass.
  std::string kept;
  for (const char c : text) {
    const auto code = static_cast<unsigned char>(c);
    if (code > 0x7F || code == BackspaceCode) continue;
    const char32_t filtered = FilterKeystroke(code, allowed);
    if (filtered != 0) kept += static_cast<char>(filtered);
  }
  return kept;
}

std::optional<std::string> RangeWarning(Field field, std::string_view text) {
  const std::optional<RangeCheck>& check = RuleOf(field).check;
  if (!check || !OutOfRange(*check, Val(text))) return std::nullopt;
  std::string warning(check->exclamation);
  warning += '\n';
  warning += check->message;
  return warning;
}

}  // namespace ortivo
