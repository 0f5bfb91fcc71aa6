// Typing in the input fields as on an English (US) keyboard: an application event filter gives each
// key press in a line edit the character of the same physical key on a US layout, so a Russian
// layout still types N, S, E, W and the digits, with or without Alt or Meta. Key presses without a
// native keycode (synthetic ones, the offscreen platform) and those with Ctrl pass unchanged.
#pragma once

#include <QObject>
#include <future>
#include <memory>

#include "platform/keyboard_layout.h"

namespace ortivo {

class UsKeymap;

class UsKeyboard : public QObject, public KeyboardLayout {
  Q_OBJECT

 public:
  // Starts compiling the US keymap in a thread of its own: the window is built meanwhile.
  explicit UsKeyboard(QObject* parent = nullptr);
  ~UsKeyboard() override;

  void switchToUsEnglish() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::future<std::unique_ptr<UsKeymap>> compiling_;
  std::unique_ptr<UsKeymap> keymap_;
  bool switched_ = false;
};

}  // namespace ortivo
