// The one way a fuzz target reports a broken invariant: print what broke and abort, which libFuzzer
// and the corpus replay both count as a crash (an assert would vanish under NDEBUG).
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace ortivo::fuzz {

inline void Require(bool holds, std::string_view what) {
  if (holds) return;
  std::fprintf(stderr, "broken invariant: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

}  // namespace ortivo::fuzz
