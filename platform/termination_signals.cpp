#include "platform/termination_signals.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QSocketNotifier>
#include <QWidget>
#include <atomic>
#include <cerrno>

namespace ortivo {

namespace {

constexpr std::array<int, 3> HandledSignals = {SIGTERM, SIGINT, SIGHUP};

// The handler can reach nothing but a file-scope value: the socket it writes to.
std::atomic<int> HandlerSocket{-1};

void OnTerminationSignal(int) {
  const int savedErrno = errno;
  const char wakeUp = 1;
  // A full socket already holds a wake-up, so a lost byte loses nothing.
  (void)!::write(HandlerSocket.load(), &wakeUp, 1);
  errno = savedErrno;
}

}  // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, sockets_.data()) != 0) {
    sockets_ = {-1, -1};
    return;
  }
  HandlerSocket.store(sockets_[1]);
  notifier_ = new QSocketNotifier(sockets_[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::drain);

  struct sigaction action {};
  action.sa_handler = OnTerminationSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (std::size_t i = 0; i < HandledSignals.size(); ++i) {
    sigaction(HandledSignals[i], &action, &previous_[i]);
  }
}

TerminationSignals::~TerminationSignals() {
  if (!isInstalled()) return;
  for (std::size_t i = 0; i < HandledSignals.size(); ++i) {
    sigaction(HandledSignals[i], &previous_[i], nullptr);
  }
  HandlerSocket.store(-1);
  delete notifier_;
  ::close(sockets_[0]);
  ::close(sockets_[1]);
}

void TerminationSignals::drain() {
  char bytes[16];
  while (::read(sockets_[0], bytes, sizeof bytes) > 0) {
  }
  emit received();
}

void CloseOnTerminationSignal(TerminationSignals& termination, QWidget& window) {
  QObject::connect(&termination, &TerminationSignals::received, &window, [&window] {
    // A box that waits for its OK (the report's failure, shown while the run is still in
    // progress) goes first, as its Escape would close it; then the window closes.
    if (QWidget* box = QApplication::activeModalWidget()) box->close();
    if (window.isVisible()) {
      window.close();
    } else {
      QApplication::closeAllWindows();  // the message box, whose end ends the start-up
    }
  });
}

}  // namespace ortivo
