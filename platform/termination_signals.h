// SIGTERM, SIGINT and SIGHUP as a close of the main window, so that a report in progress ends its
// page and the program ends as it does when the user closes it. The handler only writes one byte
// into a socket pair, the one safe thing a signal handler can do; a QSocketNotifier on the other
// end turns it into received() on the event loop, and a report run's event handling between two
// days takes it too.
//
//   TerminationSignals termination;
//   CloseOnTerminationSignal(termination, mainWindow);
#pragma once

#include <QObject>
#include <array>
#include <csignal>

class QSocketNotifier;
class QWidget;

namespace ortivo {

class TerminationSignals : public QObject {
  Q_OBJECT

 public:
  // Installs the handlers; one object at a time. Without a socket pair nothing is installed and
  // the signals keep ending the program as before.
  explicit TerminationSignals(QObject* parent = nullptr);
  // Puts the previous handlers back.
  ~TerminationSignals() override;
  TerminationSignals(const TerminationSignals&) = delete;
  TerminationSignals& operator=(const TerminationSignals&) = delete;

  bool isInstalled() const { return notifier_ != nullptr; }

 signals:
  void received();

 private:
  void drain();

  std::array<int, 2> sockets_{-1, -1};  // [0] read on the event loop, [1] written by the handler
  QSocketNotifier* notifier_ = nullptr;
  std::array<struct sigaction, 3> previous_{};
};

// A signal closes the window as the user would, and first the message box that waits for an answer
// (a warning, the report's failure, the question to leave); before the window is shown it closes
// what is shown instead (the message of a second instance), so that the start-up ends.
void CloseOnTerminationSignal(TerminationSignals& termination, QWidget& window);

}  // namespace ortivo
