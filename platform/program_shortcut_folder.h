// The shortcut file goes next to the executable, as users of the program expect; where that folder
// cannot be written (an installed program), into the user's cache folder.
#pragma once

#include "platform/shortcut_folder.h"

namespace ortivo {

class ProgramShortcutFolder : public ShortcutFolder {
 public:
  QString path() const override;
};

}  // namespace ortivo
