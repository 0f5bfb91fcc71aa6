#include "platform/no_display.h"

#include <QString>
#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace ortivo {

namespace {

constexpr char NoDisplayText[] =
    "ortivo: не найден дисплей для окна программы. Команды «ortivo day», «ortivo year» "
    "и «ortivo sun» работают без дисплея (ortivo --help).\n";

// The handler can reach nothing but a file-scope value: the handler it stands in front of.
std::atomic<QtMessageHandler> PreviousHandler{nullptr};

void OnQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtFatalMsg) std::_Exit(ReportNoDisplay());
  if (const QtMessageHandler previous = PreviousHandler.load()) previous(type, context, message);
}

bool Set(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

}  // namespace

bool DisplayNamed() { return Set("DISPLAY") || Set("WAYLAND_DISPLAY") || Set("QT_QPA_PLATFORM"); }

int ReportNoDisplay() {
  std::fputs(NoDisplayText, stderr);
  std::fflush(stderr);
  return NoDisplayStatus;
}

NoDisplayExit::NoDisplayExit() : previous_(qInstallMessageHandler(OnQtMessage)) {
  PreviousHandler.store(previous_);
}

NoDisplayExit::~NoDisplayExit() {
  qInstallMessageHandler(previous_);
  PreviousHandler.store(nullptr);
}

}  // namespace ortivo
