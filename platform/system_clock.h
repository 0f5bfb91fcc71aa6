// The system clock in local time.
#pragma once

#include "platform/clock.h"

namespace ortivo {

class SystemClock : public Clock {
 public:
  QDateTime now() const override;
};

}  // namespace ortivo
