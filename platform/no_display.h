// The window needs a display, the commands do not. Without one the program says so in Russian and
// ends with status 1, where Qt would abort with its own English text.
//
//   if (!ortivo::DisplayNamed()) return ortivo::ReportNoDisplay();
//   std::optional<ortivo::NoDisplayExit> noDisplay(std::in_place);
//   QApplication application(argc, argv);
//   noDisplay.reset();
#pragma once

#include <QtGlobal>

namespace ortivo {

inline constexpr int NoDisplayStatus = 1;

// True when the environment names a display (DISPLAY, WAYLAND_DISPLAY) or a platform of Qt's own
// (QT_QPA_PLATFORM, e.g. offscreen).
bool DisplayNamed();

// Writes the message on standard error and returns the status.
int ReportNoDisplay();

// For the life of the object, a fatal message of Qt (the platform plugin could not start: the
// display named cannot be reached) writes the message and ends the program with the status. Other
// messages go on as before.
class NoDisplayExit {
 public:
  NoDisplayExit();
  ~NoDisplayExit();
  NoDisplayExit(const NoDisplayExit&) = delete;
  NoDisplayExit& operator=(const NoDisplayExit&) = delete;

 private:
  QtMessageHandler previous_;
};

}  // namespace ortivo
