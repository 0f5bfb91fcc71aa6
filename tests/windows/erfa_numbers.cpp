// Prints what ERFA's routines of the precise opinion give for a fixed table of instants from 1900
// to 2100, every double as the 16 hex digits of its bits: the Linux build (Debian's liberfa) and
// the Windows build (ERFA compiled from Debian's source package) must print the same bytes, which
// shows that both run the same routines with the same arithmetic.
//   erfa_numbers [CASES]
#include <erfa.h>
#include <erfaextra.h>
#include <erfam.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// A linear congruential generator (Knuth's MMIX constants): the same table on every platform.
struct Cases {
  std::uint64_t state = 2100;
  double unit() {
    state = state * 6364136223846793005u + 1442695040888963407u;
    return static_cast<double>(state >> 11) / 9007199254740992.0;  // [0, 1) from 53 bits
  }
};

void AppendBits(std::string& line, double value) {
  std::uint64_t bits;  // emscripten's library has no std::bit_cast
  std::memcpy(&bits, &value, sizeof bits);
  char digits[17];
  auto end = std::to_chars(digits, digits + 16, bits, 16).ptr;
  line.append(16 - (end - digits), '0').append(digits, end).push_back(' ');
}

void AppendVector(std::string& line, const double v[3]) {
  for (int i = 0; i < 3; ++i) AppendBits(line, v[i]);
}

constexpr double FirstMjd = 15020;     // 1900 January 0.5
constexpr double DaysOfTable = 73049;  // to 2100 January 1

}  // namespace

int main(int argc, char** argv) {
  const long count = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 2000;
  std::printf("ERFA %s, SOFA %s\n", eraVersion(), eraSofaVersion());
  Cases cases;
  for (long i = 0; i < count; ++i) {
    const double utMjd = FirstMjd + DaysOfTable * cases.unit();
    const double ttMjd = utMjd + 70 * cases.unit() / ERFA_DAYSEC;
    const double latitude = (cases.unit() - 0.5) * ERFA_DPI;
    const double longitude = (cases.unit() - 0.5) * ERFA_D2PI;
    std::string line = std::to_string(i) + ' ';

    double heliocentric[2][3], barycentric[2][3];
    line += std::to_string(eraEpv00(ERFA_DJM0, ttMjd, heliocentric, barycentric)) + ' ';
    for (int j = 0; j < 2; ++j) {
      AppendVector(line, heliocentric[j]);
      AppendVector(line, barycentric[j]);
    }

    double natural[3], velocity[3], proper[3];
    const double distance = eraPm(heliocentric[0]);
    for (int j = 0; j < 3; ++j) {
      natural[j] = -heliocentric[0][j] / distance;
      velocity[j] = barycentric[1][j] / ERFA_DC;
    }
    eraAb(natural, velocity, distance, std::sqrt(1 - eraPdp(velocity, velocity)), proper);
    AppendVector(line, proper);

    double npb[3][3], ofDate[3], rightAscension, declination;
    eraPnm06a(ERFA_DJM0, ttMjd, npb);
    for (const auto& row : npb) AppendVector(line, row);
    eraRxp(npb, proper, ofDate);
    eraC2s(ofDate, &rightAscension, &declination);
    AppendBits(line, rightAscension);
    AppendBits(line, declination);

    double dpsi, deps;
    eraNut06a(ERFA_DJM0, ttMjd, &dpsi, &deps);
    AppendBits(line, dpsi);
    AppendBits(line, deps);
    AppendBits(line, eraObl06(ERFA_DJM0, ttMjd));

    const double sidereal = eraGst06(ERFA_DJM0, utMjd, ERFA_DJM0, ttMjd, npb);
    AppendBits(line, sidereal);
    AppendBits(line, eraGst06a(ERFA_DJM0, utMjd, ERFA_DJM0, ttMjd));
    const double hourAngle = eraAnpm(sidereal + longitude - rightAscension);
    double azimuth, altitude;
    eraHd2ae(hourAngle, declination, latitude, &azimuth, &altitude);
    AppendBits(line, hourAngle);
    AppendBits(line, azimuth);
    AppendBits(line, altitude);

    int year, month, day;
    double fraction, djm0, djm;
    eraJd2cal(ERFA_DJM0, utMjd, &year, &month, &day, &fraction);
    line += std::to_string(eraCal2jd(year, month, day, &djm0, &djm)) + ' ';
    line += std::to_string(year) + ' ' + std::to_string(month) + ' ' + std::to_string(day) + ' ';
    AppendBits(line, fraction);
    AppendBits(line, djm);
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stdout);
  }
  return std::fflush(stdout) == 0 ? 0 : 1;
}
