#include "platform/desktop_url_opener.h"

#include <QDesktopServices>
#include <QUrl>

namespace ortivo {

// The desktop starts the browser as a process of its own; its result is not used.
void DesktopUrlOpener::open(const QUrl& url) { QDesktopServices::openUrl(url); }

}  // namespace ortivo
