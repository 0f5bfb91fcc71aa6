// The precise opinion's texts and time of day: the same in a build with ERFA and in one without.
#include <cmath>

#include "engine/units.h"
#include "precise/precise_day.h"

namespace ortivo::precise {

std::string_view PreciseErrorText(PreciseError error) {
  switch (error) {
    case PreciseError::BadDate:
      return "Такой даты нет в календаре!";
    case PreciseError::BadLatitude:
      return "Широта не может быть больше 90 градусов!";
    case PreciseError::BadLongitude:
      return "Долгота не может быть больше 180 градусов!";
    case PreciseError::BadClockOffset:
      return "Часы не могут расходиться с Гринвичем больше чем на сутки!";
    case PreciseError::BadHeightOfEye:
      return "Высота глаза должна быть от 0 до 10000 метров!";
    case PreciseError::BadTemperature:
      return "Температура воздуха должна быть от -60 до +60 °C!";
    case PreciseError::BadPressure:
      return "Давление воздуха должно быть от 850 до 1100 гПа!";
    case PreciseError::BadCivilAltitude:
      return "Высота Солнца в конце гражданских сумерек не может быть больше 90 градусов!";
    case PreciseError::BadTime:
      return "Такого времени нет: часы от 0 до 23, минуты и секунды от 0 до 59!";
    case PreciseError::HorizonBelowRefraction:
      return "С такой высоты глаза видимый горизонт ниже -1°, где формула рефракции не действует!";
    case PreciseError::WithoutEphemeris:
      return "Эта сборка программы сделана без библиотеки ERFA: точного расчета в ней нет!";
  }
  return "";
}

TimeOfDay TimeOfDayOf(double seconds) {
  const int whole = static_cast<int>(std::nearbyint(seconds));
  return {.hour = whole / SecondsPerHour,
          .minute = whole / SecondsPerMinute % MinutesPerHour,
          .second = whole % SecondsPerMinute};
}

DayTime DayTimeOf(double seconds) {
  constexpr double SecondsPerDay = HoursPerDay * MinutesPerHour * SecondsPerMinute;
  const double whole = std::nearbyint(seconds);
  const double days = std::floor(whole / SecondsPerDay);
  return {.dayOffset = static_cast<int>(days), .time = TimeOfDayOf(whole - days * SecondsPerDay)};
}

}  // namespace ortivo::precise
