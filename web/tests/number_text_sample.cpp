// Writes a digest of the number text of a fixed sequence of values with both separators, one line
// for each block of values: built natively and as WebAssembly, the two outputs must be the same
// bytes, and a difference names its block. The WebAssembly build's standard library has no
// floating-point std::to_chars, and its number text goes through printf.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/arithmetic.h"

namespace {

constexpr long BlockSize = 10000;

// FNV-1a over the texts of a block, written when the block is full.
struct Digest {
  std::uint64_t hash = 14695981039346656037u;
  long values = 0;
  long blocks = 0;

  void add(const std::string& text) {
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211u;
    hash = (hash ^ '\n') * 1099511628211u;
  }
  void end() {
    std::printf("%ld %ld %016llx\n", blocks++, values, static_cast<unsigned long long>(hash));
    hash = 14695981039346656037u;
  }
};

Digest digest;

void Write(double value) {
  digest.add(ortivo::NumberText(value, '.'));
  digest.add(ortivo::NumberText(value, ','));
  if (++digest.values % BlockSize == 0) digest.end();
}

}  // namespace

// The argument: how many values of each kind (bit patterns, decimals).
int main(int argc, char** argv) {
  const long count = argc > 1 ? std::atol(argv[1]) : 1000000;
  // The values the lines and the page write: hundredths of degrees, minutes as hours.
  for (int hundredths = -9000; hundredths <= 36000; ++hundredths) Write(hundredths / 100.0);
  for (int minutes = 0; minutes < 48 * 60; ++minutes) Write(minutes / 60.0);
  // Any double: a fixed linear congruential sequence of bit patterns.
  std::uint64_t bits = 0x9E3779B97F4A7C15u;
  for (long i = 0; i < count; ++i) {
    bits = bits * 6364136223846793005u + 1442695040888963407u;
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    if (std::isfinite(value)) Write(value);
  }
  // Decimals of every length, from 1e-6 to 1e15.
  for (long i = 0; i < count; ++i) {
    bits = bits * 6364136223846793005u + 1442695040888963407u;
    const double mantissa = static_cast<double>(bits >> 11) / 9007199254740992.0;
    const int exponent = static_cast<int>((bits >> 3) % 22) - 6;
    Write((bits & 1 ? -1 : 1) * mantissa * std::pow(10.0, exponent));
  }
  digest.end();
  return 0;
}
