// The folder that receives the internet-shortcut file of the coordinates page.
#pragma once

class QString;

namespace ortivo {

class ShortcutFolder {
 public:
  virtual ~ShortcutFolder() = default;
  virtual QString path() const = 0;
};

}  // namespace ortivo
