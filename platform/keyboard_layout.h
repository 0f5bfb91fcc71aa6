// Reading the keyboard as an English (US) one, whatever layout the desktop has.
#pragma once

namespace ortivo {

class KeyboardLayout {
 public:
  virtual ~KeyboardLayout() = default;
  // Takes effect for the rest of the run; a failure is silent and leaves the desktop's layout.
  virtual void switchToUsEnglish() = 0;
};

}  // namespace ortivo
