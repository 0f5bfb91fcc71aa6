// The desktop's service for opening a web address in the user's browser.
#pragma once

#include <functional>

class QUrl;

namespace ortivo {

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // Starts the opening and returns at once. failed runs later, on the window's thread, when no
  // program could open the address: none was found, or the one started ended with a failure.
  virtual void open(const QUrl& url, std::function<void()> failed) = 0;
};

}  // namespace ortivo
