// The test whether another instance of the program is running.
#pragma once

namespace ortivo {

class InstanceLock {
 public:
  virtual ~InstanceLock() = default;
  // True when this instance is the only one; it then holds the lock until it ends.
  virtual bool tryAcquire() = 0;
};

}  // namespace ortivo
