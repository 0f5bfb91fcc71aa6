#include "input/observer_reading.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "engine/arithmetic.h"
#include "engine/events.h"
#include "engine/units.h"

namespace ortivo {

namespace {

struct ErrorText {
  InputError error;
  std::string_view text;
};

// The message of each error, in the order of the errors.
constexpr ErrorText ErrorTexts[] = {
    {InputError::IncompleteDate, "Вы ввели неполные данные!"},
    {InputError::NoLatitude, "Вы не ввели широту!"},
    {InputError::NoLongitude, "Вы не ввели долготу!"},
    {InputError::NoZone, "Вы не ввели номер часового пояса!"},
    {InputError::NoLatitudeName, "Вы не ввели наименование широты!"},
    {InputError::NoLongitudeName, "Вы не ввели наименование долготы!"},
    {InputError::NotANumber, "Вы ввели недопустимые символы!"},
    {InputError::TimeCorrections, "Вы ошиблись в поправках времени!"},
    {InputError::ZoneTooFarEast, "Проверьте, правильно ли вы ввели часовой пояс!"},
    {InputError::BadTwilightAltitude, "Введите высоту Солнца для сумерек: -6 или -7!"},
    {InputError::FebruaryOver29, "В феврале не более 29 дней!"},
    {InputError::AprilOver30, "В апреле 30 дней!"},
    {InputError::JuneOver30, "В июне 30 дней!"},
    {InputError::SeptemberOver30, "В сентябре 30 дней!"},
    {InputError::NovemberOver30, "В ноябре 30 дней!"},
    {InputError::BadLatitude, "Введите правильно широту!"},
    {InputError::BadLongitude, "Введите правильно долготу!"},
    {InputError::DateOutOfRange, "Введите правильно дату!"},
    {InputError::NotLeapYear, "Год не високосный, 28 дней в феврале!"},
};

constexpr bool InErrorOrder() {
  for (std::size_t i = 0; i < std::size(ErrorTexts); ++i) {
    if (static_cast<std::size_t>(ErrorTexts[i].error) != i) return false;
  }
  return true;
}
static_assert(std::size(ErrorTexts) == InputErrorCount, "one message per error");
static_assert(InErrorOrder(), "the messages stand in the order of the errors");
static_assert(static_cast<int>(InputError::NotLeapYear) + 1 == InputErrorCount);

constexpr double MaxClockOffset = 12;        // hours either side of Greenwich
constexpr std::int16_t MaxSummerTime = 1;    // summer time is one extra hour or none
constexpr double MaxZoneFromLongitude = 2;   // hours between the zone and the longitude's zone
constexpr double MaxZonePlusLongitude = 24;  // hours
constexpr double MaxLatitude = 90;           // degrees
constexpr double MaxLongitude = 180;         // degrees

constexpr std::string_view EmptyMinutes = "00";
constexpr std::string_view South = "S";
constexpr std::string_view West = "W";
constexpr double February = 2;

struct MonthLength {
  double month;
  double lastDay;
  InputError error;
};
constexpr MonthLength ShortMonths[] = {
    {February, 29, InputError::FebruaryOver29},
    {4, 30, InputError::AprilOver30},
    {6, 30, InputError::JuneOver30},
    {9, 30, InputError::SeptemberOver30},
    {11, 30, InputError::NovemberOver30},
};
constexpr double LastDayOfCommonFebruary = 28;
constexpr std::int16_t FirstDayOrMonth = 1;

// The field texts as the reading sees them, its own writes included, and the record of its effects.
class FieldsInReading {
 public:
  FieldsInReading(const FieldTexts& texts, std::vector<InputEffect>& effects)
      : texts_(texts), effects_(effects) {}

  const std::string& text(Field field) const { return texts_[IndexOf(field)]; }
  bool empty(Field field) const { return text(field).empty(); }
  double value(Field field) const { return Val(text(field)); }

  void fillEmptyMinutes(Field field) {
    if (!empty(field)) return;
    texts_[IndexOf(field)] = EmptyMinutes;
    effects_.emplace_back(std::in_place_type<FieldWrite>,
                          FieldWrite{field, std::string(EmptyMinutes)});
  }
  void setVisible(Picture picture, bool visible) {
    effects_.emplace_back(std::in_place_type<PictureVisibility>,
                          PictureVisibility{picture, visible});
  }
  void clearFirstLine() { effects_.emplace_back(std::in_place_type<ClearFirstLine>); }

 private:
  FieldTexts texts_;
  std::vector<InputEffect>& effects_;
};

bool HoldsOnlyAccepted(const FieldsInReading& fields, Field field) {
  return fields.text(field).find_first_not_of(RuleOf(field).accepted) == std::string::npos;
}

bool AllTextsAccepted(const FieldsInReading& fields) {
  for (const FieldRule& rule : FieldRules()) {
    if (!HoldsOnlyAccepted(fields, rule.field)) return false;
  }
  return true;
}

bool IsCivilAltitude(std::optional<std::int16_t> altitude) {
  return altitude && CivilDepressionSine(*altitude).has_value();
}

// The part shared by the Compute command and the year report: fills `input` but for the date,
// or gives the first failing test.
std::optional<InputError> ReadAndTest(FieldsInReading& fields, ObserverInput& input) {
  // The corrections, read before any test.
  const std::optional<std::int16_t> summerTime = ToInt16(fields.value(Field::SummerTime));
  const std::optional<std::int16_t> twilightAltitude = ToInt16(fields.value(Field::CivilAltitude));
  const std::optional<std::int16_t> zone = ToInt16(fields.value(Field::Zone));
  std::optional<std::int16_t> clockOffset;
  if (zone && summerTime) clockOffset = ToInt16(static_cast<double>(*zone) + *summerTime);

  // The longitude, completing empty minutes first (even when a test below fails).
  fields.fillEmptyMinutes(Field::LongitudeMinutes);
  double longitude = fields.value(Field::LongitudeDegrees) +
                     fields.value(Field::LongitudeMinutes) / MinutesPerDegree;
  if (fields.text(Field::LongitudeName) == West) longitude = -longitude;
  const double longitudeHours = longitude / DegreesPerHour;

  // Empty fields.
  if (fields.empty(Field::Day) || fields.empty(Field::Month) || fields.empty(Field::Year)) {
    return InputError::IncompleteDate;
  }
  if (fields.empty(Field::LatitudeDegrees)) return InputError::NoLatitude;
  if (fields.empty(Field::LongitudeDegrees)) return InputError::NoLongitude;
  if (fields.empty(Field::Zone)) return InputError::NoZone;
  if (fields.empty(Field::LatitudeName)) return InputError::NoLatitudeName;
  if (fields.empty(Field::LongitudeName)) return InputError::NoLongitudeName;

  // Pasted text that bypassed the keystroke filter: every later test reads numbers from the texts.
  if (!AllTextsAccepted(fields)) return InputError::NotANumber;

  // Time-zone plausibility; the two longitude tests take the zone without summer time.
  // A summer time of more than one hour is no text of the field, but it would put the clock far
  // from the longitude: at 180 W, zone -10, "11" gave a rising at "24 час 38 мин".
  if (!clockOffset || *clockOffset > MaxClockOffset || *clockOffset < -MaxClockOffset ||
      *summerTime > MaxSummerTime) {
    return InputError::TimeCorrections;
  }
  if (*zone - longitudeHours > MaxZoneFromLongitude) return InputError::ZoneTooFarEast;
  if (*zone + longitudeHours > MaxZonePlusLongitude ||
      *zone + longitudeHours < -MaxZonePlusLongitude) {
    return InputError::TimeCorrections;
  }
  if (*zone + MaxZoneFromLongitude < longitudeHours) return InputError::TimeCorrections;
  // The last of the corrections of the same row: the engine has a civil limit only for -6 and -7.
  if (!IsCivilAltitude(twilightAltitude)) return InputError::BadTwilightAltitude;

  // Month lengths, on the month's number: "02" is February as "2" is.
  const double dayValue = fields.value(Field::Day);
  const double monthValue = fields.value(Field::Month);
  for (const MonthLength& month : ShortMonths) {
    if (monthValue == month.month && dayValue > month.lastDay) {
      return month.error;
    }
  }

  // The result pictures are hidden once the date has passed its month tests, in their order.
  for (const Picture picture : ResultPictures) fields.setVisible(picture, false);

  // The latitude, completing empty minutes first.
  fields.fillEmptyMinutes(Field::LatitudeMinutes);
  double latitude = fields.value(Field::LatitudeDegrees) +
                    fields.value(Field::LatitudeMinutes) / MinutesPerDegree;
  if (fields.text(Field::LatitudeName) == South) latitude = -latitude;

  if (std::fabs(latitude) > MaxLatitude) return InputError::BadLatitude;
  if (std::fabs(longitude) > MaxLongitude) return InputError::BadLongitude;

  input.latitude = latitude;
  input.longitude = longitude;
  input.longitudeHours = longitudeHours;
  input.zone = *zone;
  input.summerTime = *summerTime;
  input.clockOffset = *clockOffset;
  input.twilightAltitude = *twilightAltitude;
  return std::nullopt;
}

}  // namespace

std::string_view InputErrorText(InputError error) {
  return ErrorTexts[static_cast<std::size_t>(error)].text;
}

ObserverReading ReadObserverInput(const FieldTexts& texts, ReadPurpose purpose) {
  ObserverReading reading;
  FieldsInReading fields(texts, reading.effects);
  ObserverInput input;
  if (const std::optional<InputError> error = ReadAndTest(fields, input)) {
    reading.error = error;
    return reading;
  }

  // The year report shows the day banner and the report button where Compute hides the banner.
  if (purpose == ReadPurpose::Compute) {
    fields.setVisible(Picture::DayBanner, false);
  } else {
    fields.clearFirstLine();
    fields.setVisible(Picture::DayBanner, true);
    fields.setVisible(Picture::ReportButton, true);
  }
  const std::optional<std::int16_t> month = ToInt16(fields.value(Field::Month));
  const std::optional<std::int16_t> day = ToInt16(fields.value(Field::Day));
  const std::optional<std::int16_t> year = ToInt16(fields.value(Field::Year));
  // The day numbers have 16-bit steps of their own, which a day or month far beyond its range
  // overflows. A day or a month of 0 is no date either: the day numbers would count it as the
  // last day of the month or year before (0.1.2020 gave the day of the year 0).
  std::optional<DayNumbers> numbers;
  if (month && day && year && *day >= FirstDayOrMonth && *month >= FirstDayOrMonth) {
    numbers = ComputeDayNumbers(*day, *month, *year);
  }
  if (!numbers) {
    reading.error = InputError::DateOutOfRange;
    return reading;
  }
  input.month = *month;
  input.day = *day;
  input.year = *year;

  // The leap rule of the day numbers: divisible by 4, no century exception.
  const bool february = fields.value(Field::Month) == February;
  if (february && fields.value(Field::Day) > LastDayOfCommonFebruary && !numbers->isLeap) {
    reading.error = InputError::NotLeapYear;
    return reading;
  }

  reading.input = input;
  reading.numbers = *numbers;
  return reading;
}

}  // namespace ortivo
