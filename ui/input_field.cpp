#include "ui/input_field.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <optional>

#include "present/layout_units.h"
#include "ui/utf8.h"

namespace ortivo {

namespace {

constexpr char32_t EnterCode = 13;
constexpr char32_t EscapeCode = 27;

// The paste entry of the line edit's standard context menu, by its text in the current language
// ("&Paste" and the shortcut after a tab).
QAction* PasteAction(const QMenu& menu) {
  const QString paste = QLineEdit::tr("&Paste");
  for (QAction* action : menu.actions()) {
    if (action->text() == paste || action->text().startsWith(paste + u'\t')) return action;
  }
  return nullptr;
}

bool IsClipboardShortcut(const QKeyEvent& event) {
  for (const QKeySequence::StandardKey key :
       {QKeySequence::Paste, QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Undo,
        QKeySequence::Redo}) {
    if (event.matches(key)) return true;
  }
  return false;
}

// The character a key press types, as a desktop's character message gives it: Ctrl with a letter
// types a control character (Ctrl+V is 22). Any other key with a text types its first character
// whatever the modifiers, for the line edit would insert Alt+X as "x". None for keys that type no
// character.
std::optional<char32_t> TypedCode(const QKeyEvent& event) {
  const int key = event.key();
  if (key == Qt::Key_Delete) return std::nullopt;
  if (key == Qt::Key_Backspace) return BackspaceCode;
  if (key == Qt::Key_Return || key == Qt::Key_Enter) return EnterCode;
  if (key == Qt::Key_Escape) return EscapeCode;
  if ((event.modifiers() & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z) {
    return char32_t(key - Qt::Key_A + 1);
  }
  const QList<uint> text = event.text().toUcs4();
  if (text.isEmpty()) return std::nullopt;
  return char32_t(text.front());
}

}  // namespace

InputField::InputField(const FieldRule& rule, QWidget* parent) : QLineEdit(parent), rule_(rule) {
  setObjectName(FromUtf8(rule.name));
  setGeometry(Pixels(rule.left), Pixels(rule.top), Pixels(FieldWidth), Pixels(FieldHeight));
  if (rule.maxLength > 0) setMaxLength(rule.maxLength);
  setText(FromUtf8(rule.initialText));
  // Every character comes as a key press, none composed by an input method.
  setAttribute(Qt::WA_InputMethodEnabled, false);
}

bool InputField::discards(const QKeyEvent& event) const {
  if (IsClipboardShortcut(event)) return true;
  const std::optional<char32_t> code = TypedCode(event);
  return code && FilterKeystroke(*code, rule_.allowed) == 0;
}

void InputField::keyPressEvent(QKeyEvent* event) {
  if (discards(*event)) {
    event->accept();
    return;
  }
  const std::optional<char32_t> code = TypedCode(*event);
  if (!code) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  const char32_t kept = FilterKeystroke(*code, rule_.allowed);
  if (kept == BackspaceCode) {
    QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier,
                        QString(QChar(char16_t(BackspaceCode))), event->isAutoRepeat());
    QLineEdit::keyPressEvent(&backspace);
  } else {
    QKeyEvent typed(QEvent::KeyPress, event->key(), event->modifiers(),
                    QString(QChar(char16_t(kept))), event->isAutoRepeat(), quint16(event->count()));
    QLineEdit::keyPressEvent(&typed);
  }
  event->setAccepted(true);
}

void InputField::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  if (QAction* paste = PasteAction(*menu)) {
    disconnect(paste, &QAction::triggered, nullptr, nullptr);
    connect(paste, &QAction::triggered, this,
            [this] { insertFiltered(QGuiApplication::clipboard()->text()); });
  }
  dropDiscardedShortcutHints(*menu);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

// An entry names its shortcut after a tab ("&Copy\tCtrl+C"); a shortcut that the field drops,
// as it drops the clipboard's and Ctrl+A, goes from the entry, which stays.
void InputField::dropDiscardedShortcutHints(QMenu& menu) const {
  for (QAction* action : menu.actions()) {
    const QString text = action->text();
    const qsizetype tab = text.indexOf(u'\t');
    if (tab < 0) continue;
    const QKeySequence hint = QKeySequence::fromString(text.mid(tab + 1), QKeySequence::NativeText);
    if (hint.isEmpty()) continue;
    const QKeyEvent press(QEvent::KeyPress, hint[0].key(), hint[0].keyboardModifiers());
    if (discards(press)) action->setText(text.left(tab));
  }
}

void InputField::dropEvent(QDropEvent* event) {
  if (!event->mimeData()->hasText()) {
    QLineEdit::dropEvent(event);
    return;
  }
  QMimeData kept;
  kept.setText(filtered(event->mimeData()->text()));
  QDropEvent keptDrop(event->position(), event->possibleActions(), &kept, event->buttons(),
                      event->modifiers(), event->type());
  keptDrop.setDropAction(event->dropAction());
  QLineEdit::dropEvent(&keptDrop);
  event->setDropAction(keptDrop.dropAction());
  event->setAccepted(keptDrop.isAccepted());
}

void InputField::mouseReleaseEvent(QMouseEvent* event) {
  // The middle button pastes the desktop's selection.
  if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
    deselect();
    insertFiltered(QGuiApplication::clipboard()->text(QClipboard::Selection));
    event->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
}

QString InputField::filtered(const QString& text) const {
  return QString::fromStdString(FilterInsertedText(text.toStdString(), rule_.allowed));
}

void InputField::insertFiltered(const QString& text) { insert(filtered(text)); }

}  // namespace ortivo
