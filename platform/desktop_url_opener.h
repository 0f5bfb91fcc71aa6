// Opens a web address through the desktop's URL service (the user's browser).
#pragma once

#include "platform/url_opener.h"

namespace ortivo {

class DesktopUrlOpener : public UrlOpener {
 public:
  void open(const QUrl& url) override;
};

}  // namespace ortivo
