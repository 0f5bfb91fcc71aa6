#include "platform/system_clock.h"

namespace ortivo {

QDateTime SystemClock::now() const { return QDateTime::currentDateTime(); }

}  // namespace ortivo
