#include "platform/desktop_url_opener.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QUrl>
#include <utility>

namespace ortivo {

DesktopUrlOpener::DesktopUrlOpener(QString program) : program_(std::move(program)) {}

#ifdef Q_OS_WIN
// The shell's own service answers at once whether it found a program for the address.
void DesktopUrlOpener::open(const QUrl& url, std::function<void()> failed) {
  if (!QDesktopServices::openUrl(url)) failed();
}
#else
// xdg-open ends with a failure when it finds no browser or the one it starts fails; a browser that
// stays open keeps it running, which is no failure. The process belongs to the application, so
// it outlives the click and goes when it ends.
void DesktopUrlOpener::open(const QUrl& url, std::function<void()> failed) {
  auto* opener = new QProcess(QCoreApplication::instance());
  opener->setProcessChannelMode(QProcess::ForwardedChannels);
  QObject::connect(opener, &QProcess::errorOccurred, opener,
                   [opener, failed](QProcess::ProcessError error) {
                     if (error != QProcess::FailedToStart) return;
                     failed();
                     opener->deleteLater();
                   });
  QObject::connect(opener, &QProcess::finished, opener,
                   [opener, failed](int status, QProcess::ExitStatus how) {
                     if (how != QProcess::NormalExit || status != 0) failed();
                     opener->deleteLater();
                   });
  opener->start(program_, {url.toString(QUrl::FullyEncoded)});
}
#endif

}  // namespace ortivo
