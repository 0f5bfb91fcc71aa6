// Fontconfig's configuration and font cache, read in a thread of their own while the window's
// start waits for something else (the session bus): Qt's font database, which the window's first
// label asks for, then finds them read.
#pragma once

#include <thread>

namespace ortivo {

class FontConfigurationLoad {
 public:
  FontConfigurationLoad();
  ~FontConfigurationLoad();  // waits for the load
  FontConfigurationLoad(const FontConfigurationLoad&) = delete;
  FontConfigurationLoad& operator=(const FontConfigurationLoad&) = delete;

  // Waits for the load, before anything of Qt reads a font.
  void wait();

 private:
  std::thread load_;
};

}  // namespace ortivo
