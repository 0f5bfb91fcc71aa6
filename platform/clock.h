// The system clock.
#pragma once

#include <QDateTime>

namespace ortivo {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual QDateTime now() const = 0;  // local time
};

}  // namespace ortivo
