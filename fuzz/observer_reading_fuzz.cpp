// ReadObserverInput on twelve arbitrary field texts (any bytes, any length; see SplitFieldTexts),
// and the engine on what it accepts.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_bytes.h"
#include "fuzz/reading_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ortivo::fuzz::CheckReading(
      ortivo::fuzz::SplitFieldTexts(std::string_view(reinterpret_cast<const char*>(data), size)));
  return 0;
}
