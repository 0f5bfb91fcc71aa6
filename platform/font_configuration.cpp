#include "platform/font_configuration.h"

#include <fontconfig/fontconfig.h>

namespace ortivo {

// FcInit reads the configuration and the caches once for the process; a failure leaves it to Qt,
// which reads them again and copes as it always does.
FontConfigurationLoad::FontConfigurationLoad() : load_([] { FcInit(); }) {}

FontConfigurationLoad::~FontConfigurationLoad() { wait(); }

void FontConfigurationLoad::wait() {
  if (load_.joinable()) load_.join();
}

}  // namespace ortivo
