// Typing in the input fields as on an English (US) keyboard: an application event filter gives each
// key press in a line edit the character of the same physical key on a US layout, so a Russian
// layout still types N, S, E, W and the digits, with or without Alt or Meta. Key presses without a
// native keycode (synthetic ones, the offscreen platform) and those with Ctrl pass unchanged.
#pragma once

#include <QObject>
#include <memory>

#include "platform/keyboard_layout.h"

namespace ortivo {

class UsKeymap;

class UsKeyboard : public QObject, public KeyboardLayout {
  Q_OBJECT

 public:
  explicit UsKeyboard(QObject* parent = nullptr);
  ~UsKeyboard() override;

  // Installs the filter; the US keymap is compiled at the first key press it translates, not at
  // the window's start.
  void switchToUsEnglish() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The keymap, compiled once; none where it cannot be made, and the keys pass unchanged.
  const UsKeymap* keymap();

  std::unique_ptr<UsKeymap> keymap_;
  bool compiled_ = false;
  bool switched_ = false;
};

}  // namespace ortivo
