// The Sun sight for every face (`ortivo sight`, the page's panel «Обсервация по Солнцу», the
// window's companion): the sextant altitudes at their moments, the dead-reckoning position, and the
// reduction of each to a line of position with every correction shown; a meridian altitude gives
// the latitude, two or more sights a fix.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/observer.h"
#include "input/observer_reading.h"
#include "input/sun_readings.h"
#include "precise/meridian_passage.h"
#include "precise/sight_fix.h"
#include "precise/sight_reduction.h"
#include "precise/sun_moment.h"

namespace ortivo {

// One sextant altitude at a moment of the clock.
struct SightObservation {
  int year = 0, month = 0, day = 0;  // the clock's date
  std::optional<double> seconds;     // of the clock from its midnight; none: at the noon sight,
                                     // the moment of the meridian passage
  double clockOffset = 0;            // hours of the clock ahead of UT
  double sextantAltitude = 0;        // degrees, Hs
  precise::Limb limb = precise::Limb::Lower;
  double indexCorrection = 0;        // arc minutes, added to Hs: on the arc negative
  precise::ObserverHorizon horizon;  // height of eye, temperature and pressure
};

struct SightRequest {
  precise::ChartPoint dr;                // the dead-reckoning position at the last sight
  std::vector<SightObservation> sights;  // in the order of their moments
  bool noon = false;                     // one sight: a meridian altitude for the latitude
  precise::ShipRun run;                  // between the sights
};

// One sight reduced.
struct ReducedSight {
  SightObservation observation;  // with the moment taken
  precise::SunAtMoment sun;
  precise::AltitudeCorrections corrections;
  precise::ComputedAltitude computed;  // at the position the line is reduced from
  precise::PositionLine line;
};

struct NoonSight {
  std::optional<double> passageSeconds;  // of the clock; none: on a neighbouring date
  double latitude = 0;                   // degrees
  bool sunSouth = true;                  // the Sun bore south at its passage
};

struct SightAnswer {
  std::vector<ReducedSight> sights;
  std::optional<precise::SightFix> fix;  // with two sights or more
  std::optional<NoonSight> noon;
  std::vector<std::string> warnings;  // also among the lines
  std::vector<std::string> lines;
  std::string interceptLine;         // the last line's intercept, or the fix, or the noon latitude
  std::optional<std::string> error;  // the request refused: why
};

// The limits of a sight's readings: an index correction beyond them is a sextant to adjust, an
// air beyond them outside the refraction's tables.
inline constexpr double HighestIndexCorrection = 10;                        // arc minutes
inline constexpr double LowestAirTemperature = precise::LowestTemperature;  // degrees Celsius
inline constexpr double HighestAirTemperature = precise::HighestTemperature;
inline constexpr double LowestAirPressure = precise::LowestPressure;  // hectopascals
inline constexpr double HighestAirPressure = precise::HighestPressure;
inline constexpr double HighestSpeed = 60;  // knots

// Below this observed altitude the refraction is too uncertain for a good line.
inline constexpr double LowestSureAltitude = 5;  // degrees

// The sight reduced, its lines with the decimal separator given.
SightAnswer AnswerSight(const SightRequest& request, char decimalSeparator);

// The texts of the panel «Обсервация по Солнцу»: its heading, the captions (and accessible names)
// of its fields and button.
struct SightPanelTexts {
  std::string_view title = "Обсервация по Солнцу";
  std::string_view time = "Время наблюдения по часам (ЧЧ:ММ:СС)";
  std::string_view altitude = "Высота по секстану Hs (23:45,6)";
  std::string_view limb = "Край Солнца";
  std::string_view indexCorrection = "Поправка индекса, минуты (на дуге со знаком минус)";
  std::string_view height = "Высота глаза, метры";
  std::string_view temperature = "Температура воздуха, °C";
  std::string_view pressure = "Давление, гПа";
  std::string_view noon = "Полуденная высота (широта по меридианной высоте)";
  std::string_view button = "Рассчитать линию положения";
  std::string_view hint = "Счислимое место, дата и пояс — из полей окна.";
  std::string_view sheet = "Лист прокладки: счислимое место и линия положения";
};

// The limbs in the order of precise::Limb, as the command line names them and as the lines and the
// panel show them.
inline constexpr std::pair<std::string_view, std::string_view> SightLimbChoices[] = {
    {"lower", "нижний край"}, {"upper", "верхний край"}, {"centre", "центр"}};

// The panel's fields as typed; empty ones take their defaults (lower limb, no index correction,
// the eye at the sea, the standard air), an empty time at the noon sight the meridian passage.
struct SightPanelFields {
  std::string_view time, altitude, limb, indexCorrection, height, temperature, pressure;
  bool noon = false;
};

// The panel's request from the window's validated input (the date, the place as the DR, the
// clock) and its fields, then its answer; a field that is no reading is refused with its message.
SightAnswer AnswerSightPanel(const ObserverInput& input, const SightPanelFields& fields,
                             char decimalSeparator);

// The same from the window's field texts, which the window's validation reads: its message
// refuses them as it refuses a Compute.
SightAnswer AnswerSightPanelOfFields(const FieldTexts& texts, const SightPanelFields& fields,
                                     char decimalSeparator);

// The readings of a sight's texts: a sextant altitude "23:45.6", "23°45,6′", "23 45,6" or
// "23.76" degrees, 0 to 90; a limb "lower", "upper", "centre"; a temperature (°C) and a pressure
// (hPa) of the air within the refraction's tables.
Reading ReadSextantAltitude(std::string_view text);
std::optional<precise::Limb> ReadLimb(std::string_view text);
Reading ReadIndexCorrection(std::string_view text);  // arc minutes, up to 10
Reading ReadAirTemperature(std::string_view text);   // -60 to 60
Reading ReadAirPressure(std::string_view text);      // 850 to 1100

inline constexpr std::string_view BadAltitudeText =
    "Высота по секстану должна быть от 0° до 90° (например 23:45,6)!";
inline constexpr std::string_view BadLimbText = "Край Солнца: lower, upper или centre!";
inline constexpr std::string_view BadIndexText = "Поправка индекса должна быть от -10′ до 10′!";
inline constexpr std::string_view BadTemperatureText =
    "Температура воздуха должна быть от -60 до +60 °C!";
inline constexpr std::string_view BadPressureText = "Давление должно быть от 850 до 1100 гПа!";

}  // namespace ortivo
