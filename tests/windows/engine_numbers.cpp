// Prints the engine's results for a fixed table of pseudo-random dates and places, every double as
// the 16 hex digits of its bits: the Linux and the Windows builds must print the same bytes, which
// shows that both compilers and C libraries give the same arithmetic (no contraction, the same
// sines, cosines and arc tangents to the last bit).
//   engine_numbers [CASES]
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/day_kind.h"
#include "input/observer_reading.h"

namespace {

using namespace ortivo;

// A linear congruential generator (Knuth's MMIX constants): the same table on every platform.
struct Cases {
  std::uint64_t state = 2009;
  std::uint64_t below(std::uint64_t n) {
    state = state * 6364136223846793005u + 1442695040888963407u;
    return (state >> 33) % n;
  }
};

void AppendBits(std::string& line, double value) {
  char digits[17];
  auto end = std::to_chars(digits, digits + 16, std::bit_cast<std::uint64_t>(value), 16).ptr;
  line.append(16 - (end - digits), '0').append(digits, end).push_back(' ');
}

void AppendTime(std::string& line, const ClockTime& time) {
  AppendBits(line, time.hour);
  AppendBits(line, time.minute);
  line += std::to_string(time.dayOffset()) + ' ';
}

void AppendTwilight(std::string& line, const Twilight& twilight) {
  AppendTime(line, twilight.begin);
  AppendTime(line, twilight.end);
  AppendBits(line, twilight.minutesAfterSetting);
  AppendBits(line, twilight.length);
  line += std::to_string(twilight.allNight) + ' ';
}

void AppendEvents(std::string& line, const DayEvents& e) {
  line += std::to_string(static_cast<int>(e.kind)) + ' ';
  AppendTime(line, e.rise);
  AppendTime(line, e.set);
  line += std::to_string(e.dayLength.hours) + ' ' + std::to_string(e.dayLength.minutes) + ' ';
  AppendTime(line, e.transit);
  AppendTwilight(line, e.civil);
  AppendTwilight(line, e.nautical);
  AppendTwilight(line, e.astronomical);
  AppendBits(line, e.declinationAtRise);
  AppendBits(line, e.risingAzimuth);
  if (e.culmination) {
    AppendBits(line, e.culmination->altitude);
    line += std::to_string(static_cast<int>(e.culmination->transit));
  }
}

}  // namespace

int main(int argc, char** argv) {
  const long count = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 20000;
  Cases cases;
  for (long i = 0; i < count; ++i) {
    FieldTexts texts;
    auto set = [&](Field field, std::uint64_t value) {
      texts[IndexOf(field)] = std::to_string(value);
    };
    set(Field::Day, 1 + cases.below(28));
    set(Field::Month, 1 + cases.below(12));
    set(Field::Year, 1900 + cases.below(200));
    set(Field::LatitudeDegrees, cases.below(90));
    set(Field::LatitudeMinutes, cases.below(60));
    texts[IndexOf(Field::LatitudeName)] = cases.below(2) ? "N" : "S";
    const std::uint64_t longitude = cases.below(180);
    set(Field::LongitudeDegrees, longitude);
    set(Field::LongitudeMinutes, cases.below(60));
    const bool east = cases.below(2);
    texts[IndexOf(Field::LongitudeName)] = east ? "E" : "W";
    // A zone near the longitude's, which the validation takes.
    const long zone =
        (static_cast<long>(longitude) + 7) / 15 - 1 + static_cast<long>(cases.below(3));
    texts[IndexOf(Field::Zone)] = std::to_string(east ? zone : -zone);
    texts[IndexOf(Field::SummerTime)] = cases.below(2) ? "1" : "";
    texts[IndexOf(Field::CivilAltitude)] = cases.below(2) ? "-6" : "-7";

    std::string line = std::to_string(i) + ' ';
    const ObserverReading reading = ReadObserverInput(texts);
    if (!reading.input) {
      line += "refused " + std::to_string(static_cast<int>(*reading.error));
    } else {
      AppendEvents(line, ComputeDay(*reading.input, reading.numbers));
      line += " | ";
      AppendEvents(line, ComputeDay(*reading.input, reading.numbers, ReportDayRules));
    }
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stdout);
  }
  return std::fflush(stdout) == 0 ? 0 : 1;
}
