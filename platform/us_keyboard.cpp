#include "platform/us_keyboard.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "platform/us_keymap.h"

namespace ortivo {

namespace {

constexpr char32_t FirstPrintable = 0x20;
constexpr char32_t LastPrintable = 0x7E;

// The Qt key of a printable ASCII character: its own code, upper case for letters.
int KeyOf(char32_t character) {
  return (character >= U'a' && character <= U'z') ? int(character - U'a' + U'A') : int(character);
}

}  // namespace

UsKeyboard::UsKeyboard(QObject* parent) : QObject(parent) {}

UsKeyboard::~UsKeyboard() = default;

void UsKeyboard::switchToUsEnglish() {
  if (switched_) return;
  switched_ = true;
  if (QCoreApplication::instance() != nullptr) {
    QCoreApplication::instance()->installEventFilter(this);
  }
}

bool UsKeyboard::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || qobject_cast<QLineEdit*>(watched) == nullptr) {
    return false;
  }
  const auto* key = static_cast<QKeyEvent*>(event);
  // Ctrl with a key is a control character or a shortcut, named by the key the desktop reports;
  // with Alt or Meta the key types its character like an unmodified one.
  if (key->nativeScanCode() == 0 || (key->modifiers() & Qt::ControlModifier)) return false;
  const UsKeymap* usKeymap = keymap();
  if (usKeymap == nullptr) return false;
  const char32_t us =
      usKeymap->character(key->nativeScanCode(), key->modifiers().testFlag(Qt::ShiftModifier));
  if (us < FirstPrintable || us > LastPrintable) return false;
  const QString text(QChar(static_cast<char16_t>(us)));
  if (text == key->text()) return false;
  // The translated press carries no native keycode, so this filter lets it through.
  QKeyEvent translated(QEvent::KeyPress, KeyOf(us), key->modifiers(), text, key->isAutoRepeat(),
                       static_cast<quint16>(key->count()));
  QCoreApplication::sendEvent(watched, &translated);
  return true;
}

const UsKeymap* UsKeyboard::keymap() {
  if (!compiled_) {
    keymap_ = UsKeymap::Create();
    compiled_ = true;
  }
  return keymap_.get();
}

}  // namespace ortivo
