#include "present/result_panel.h"

#include <initializer_list>
#include <utility>

#include "engine/arithmetic.h"
#include "engine/units.h"
#include "present/day_words.h"

namespace ortivo {

namespace {

constexpr std::string_view Hours = " час ";
constexpr std::string_view Minutes = " мин";
constexpr double LastPaddedMinute = 9;  // minutes up to 9 get a leading "0"

constexpr std::string_view AstronomicalAllNightText = "Астрономические сумерки всю ночь!";
constexpr std::string_view AstronomicalAllNightEnd = " ";
constexpr std::string_view NauticalAllNightText = "Навигационные сумерки всю ночь !";
constexpr std::string_view TwilightLengthsPrefix = "Продолжительность сумерек  ";
constexpr std::string_view LengthSeparator = " / ";

class PanelWriter {
 public:
  PanelWriter(char separator, ShownDays days) : separator_(separator), days_(days) {}

  void set(ResultLine line, std::string text) { panel_.lines[IndexOf(line)] = std::move(text); }
  void clear(ResultLine line) { panel_.lines[IndexOf(line)].clear(); }
  void setToolTip(std::string_view toolTip) { panel_.twilightToolTip = std::string(toolTip); }
  void showPictures(std::initializer_list<Picture> shown) {
    for (std::size_t i = 0; i < ResultPictures.size(); ++i) {
      const Picture picture = ResultPictures[i];
      bool visible = false;
      for (const Picture p : shown) visible = visible || p == picture;
      panel_.pictures[i] = PictureVisibility{picture, visible};
    }
  }

  std::string number(double value) const { return NumberText(value, separator_); }

  // prefix H " час " M " мин", a minute of 9 or less written with a leading "0".
  std::string time(std::string_view prefix, double hour, double minute) const {
    std::string text(prefix);
    text += number(hour);
    text += Hours;
    if (minute <= LastPaddedMinute) text += '0';
    text += number(minute);
    text += Minutes;
    return text;
  }
  std::string time(std::string_view prefix, const ClockTime& clock) const {
    std::string text = time(prefix, clock.hour, clock.minute);
    if (days_ == ShownDays::Named) text += EventDayWords(clock.dayOffset());
    text += ClockReadingWords(clock.reading);
    return text;
  }

  ResultPanel take() { return std::move(panel_); }

 private:
  char separator_;
  ShownDays days_;
  ResultPanel panel_;
};

// The polar kinds: the one line, the pictures, every other line empty.
ResultPanel PolarPanel(PanelWriter& writer, DayKind kind) {
  writer.set(ResultLine::Rising, std::string(PolarText(kind)));
  if (kind == DayKind::PolarNight) {
    writer.showPictures({Picture::NightBanner, Picture::ReportInactive});
  } else {
    writer.showPictures({Picture::DayBanner, Picture::ReportButton});
  }
  return writer.take();
}

}  // namespace

bool AstronomicalAllNightShown(const Twilight& astronomical) {
  return astronomical.minutesAfterSetting / MinutesPerHour < -1;
}

ResultPanel ComposeResultPanel(const DayEvents& events, const DayNumbers& numbers,
                               char decimalSeparator, ShownDays days) {
  PanelWriter w(decimalSeparator, days);
  if (events.polar()) return PolarPanel(w, events.kind);

  w.set(ResultLine::JulianDate, "Юлианская дата " + w.number(numbers.julianNoon) + " ( " +
                                    w.number(numbers.dayOfYear) + " )");
  std::string lengths = std::string(TwilightLengthsPrefix) + w.number(events.civil.length) +
                        std::string(LengthSeparator) + w.number(events.nautical.length);
  if (events.astronomical.length > 0) {
    lengths += std::string(LengthSeparator) + w.number(events.astronomical.length);
    w.setToolTip(ThreeLengthsToolTip);
  } else {
    w.setToolTip(TwoLengthsToolTip);
  }
  w.set(ResultLine::TwilightLengths, lengths);

  w.set(ResultLine::DayLength,
        w.time("Долгота дня ", events.dayLength.hours, events.dayLength.minutes));
  w.set(ResultLine::Transit, w.time("Кульминация в ", events.transit));
  w.set(ResultLine::Rising, w.time("Восход солнца в ", events.rise));
  w.set(ResultLine::Setting, w.time("Заход солнца в ", events.set));
  w.set(ResultLine::Declination,
        "Склонение Солнца " + w.number(events.declinationAtRise) + " град");
  w.set(ResultLine::Azimuth, "Азимут восхода " + std::string(AzimuthOrigin) + " " +
                                 w.number(events.risingAzimuth) + " град" + " E");

  w.set(ResultLine::CivilBegin, w.time("Начало гражданских сумерек в ", events.civil.begin));
  w.set(ResultLine::CivilEnd, w.time("Конец гражданских сумерек в ", events.civil.end));
  w.set(ResultLine::NauticalBegin,
        w.time("Начало навигационных сумерек в ", events.nautical.begin));
  w.set(ResultLine::NauticalEnd, w.time("Конец навигационных сумерек в ", events.nautical.end));
  w.set(ResultLine::AstronomicalBegin,
        w.time("Начало астрономических сумерек в ", events.astronomical.begin));
  w.set(ResultLine::AstronomicalEnd,
        w.time("Конец астрономических сумерек в ", events.astronomical.end));

  if (AstronomicalAllNightShown(events.astronomical)) {
    w.set(ResultLine::AstronomicalBegin, std::string(AstronomicalAllNightText));
    w.set(ResultLine::AstronomicalEnd, std::string(AstronomicalAllNightEnd));
  }
  if (events.nautical.allNight) {
    w.set(ResultLine::TwilightLengths,
          std::string(TwilightLengthsPrefix) + w.number(events.civil.length));
    w.setToolTip(OneLengthToolTip);
    w.set(ResultLine::NauticalBegin, std::string(NauticalAllNightText));
    w.clear(ResultLine::NauticalEnd);
    w.clear(ResultLine::AstronomicalBegin);
  }

  const std::string_view kindText = TwilightKindText(events.kind);
  if (kindText.empty()) {
    w.showPictures({});
    return w.take();
  }
  w.set(ResultLine::CivilBegin, std::string(kindText));
  for (const ResultLine line :
       {ResultLine::CivilEnd, ResultLine::NauticalBegin, ResultLine::NauticalEnd,
        ResultLine::AstronomicalBegin, ResultLine::AstronomicalEnd, ResultLine::TwilightLengths}) {
    w.clear(line);
  }
  w.showPictures({Picture::TwilightPenguins, Picture::ReportInactive});
  return w.take();
}

}  // namespace ortivo
