// The precise opinion in a build without ERFA (configured with -DORTIVO_WITH_ERFA=OFF; the Windows
// and the browser builds compile ERFA from Debian's source package and have it): every request is
// refused with a message that says why.
#include "precise/precise_day.h"

namespace ortivo::precise {

PreciseOutcome ComputePreciseDay(const PreciseRequest&) {
  return {.day = std::nullopt, .error = PreciseError::WithoutEphemeris};
}

PreciseOutcome ComputePreciseDay(const PreciseRequest& request, PreciseEphemeris&) {
  return ComputePreciseDay(request);
}

}  // namespace ortivo::precise
