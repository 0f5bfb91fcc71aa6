// Opens a web address through the desktop's URL service (the user's browser). On a free desktop
// that is xdg-open, the program Qt's own service starts too; here the opener watches it, so that
// a desktop with no browser, or a browser that refuses to start, is reported.
#pragma once

#include <QString>

#include "platform/url_opener.h"

namespace ortivo {

class DesktopUrlOpener : public UrlOpener {
 public:
  // The program that opens the address; tests pass one of their own.
  explicit DesktopUrlOpener(QString program = QStringLiteral("xdg-open"));

  void open(const QUrl& url, std::function<void()> failed) override;

 private:
  QString program_;
};

}  // namespace ortivo
