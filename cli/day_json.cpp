#include "cli/day_json.h"

#include <string_view>
#include <utility>
#include <vector>

#include "engine/arithmetic.h"
#include "present/day_words.h"

namespace ortivo {

namespace {

constexpr std::string_view Null = "null";

// A number as the program writes numbers: at most 15 significant digits, a decimal point, so that
// a sum such as 34.25 - 23.28 reads 10.97 and not the 10.969999999999999 of its nearest double.
std::string Number(double value) { return NumberText(value, '.'); }

std::string Bool(bool value) { return value ? "true" : "false"; }

// The words written here are ASCII letters: no character needs an escape.
std::string String(std::string_view text) { return "\"" + std::string(text) + "\""; }

// An object of members already written as JSON, in the order given.
class Object {
 public:
  Object& add(std::string_view key, std::string value) {
    members_.emplace_back(key, std::move(value));
    return *this;
  }
  std::string text() const {
    std::string text = "{";
    for (std::size_t i = 0; i < members_.size(); ++i) {
      if (i > 0) text += ',';
      text += String(members_[i].first) + ":" + members_[i].second;
    }
    return text + "}";
  }

 private:
  std::vector<std::pair<std::string_view, std::string>> members_;
};

std::string ClockTimeJson(const ClockTime& time) {
  return Object()
      .add("dayOffset", Number(time.dayOffset()))
      .add("hour", Number(time.hour))
      .add("minute", Number(time.minute))
      .text();
}

// A twilight that lasts all night has no begin, no end and no length.
std::string TwilightJson(const Twilight& twilight) {
  const bool happens = twilight.happens();
  return Object()
      .add("allNight", Bool(twilight.allNight))
      .add("begin", happens ? ClockTimeJson(twilight.begin) : std::string(Null))
      .add("end", happens ? ClockTimeJson(twilight.end) : std::string(Null))
      .add("length", happens ? Number(twilight.length) : std::string(Null))
      .add("minutesAfterSetting",
           happens ? Number(twilight.minutesAfterSetting) : std::string(Null))
      .text();
}

std::string CulminationJson(const Culmination& culmination) {
  return Object()
      .add("altitude", Number(culmination.altitude))
      .add("transit", String(culmination.transit == Transit::Upper ? "upper" : "lower"))
      .text();
}

}  // namespace

std::string DayJson(const DayEvents& e, const DayNumbers& numbers) {
  // A polar day or night has no times, and the window computes nothing more for it.
  const bool timed = !e.polar();
  const auto timedOrNull = [timed](std::string text) {
    return timed ? std::move(text) : std::string(Null);
  };
  return Object()
      .add("astronomical", timedOrNull(TwilightJson(e.astronomical)))
      .add("azimuth", timedOrNull(Number(e.risingAzimuth)))
      .add("civil", timedOrNull(TwilightJson(e.civil)))
      .add("culmination",
           timed && e.culmination ? CulminationJson(*e.culmination) : std::string(Null))
      .add("dayLength", timedOrNull(Object()
                                        .add("hours", Number(e.dayLength.hours))
                                        .add("minutes", Number(e.dayLength.minutes))
                                        .text()))
      .add("dayOfYear", Number(numbers.dayOfYear))
      .add("declination", timedOrNull(Number(e.declinationAtRise)))
      .add("julianDate", Number(numbers.julianNoon))
      .add("kind", String(KindWord(e.kind)))
      .add("nautical", timedOrNull(TwilightJson(e.nautical)))
      .add("rise", timedOrNull(ClockTimeJson(e.rise)))
      .add("set", timedOrNull(ClockTimeJson(e.set)))
      .add("transit", timedOrNull(ClockTimeJson(e.transit)))
      .text();
}

}  // namespace ortivo
