// The desktop's service for opening a web address in the user's browser.
#pragma once

class QUrl;

namespace ortivo {

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // Starts the opening and returns at once; the outcome is the desktop's.
  virtual void open(const QUrl& url) = 0;
};

}  // namespace ortivo
