#include "ui/coordinates_link.h"

#include <QString>
#include <QUrl>

#include "ortivo/club_settings.h"
#include "platform/internet_shortcut.h"
#include "platform/shortcut_folder.h"
#include "platform/url_opener.h"
#include "ui/utf8.h"

namespace ortivo {

namespace {

constexpr char Scheme[] = "http://";

}  // namespace

QUrl CoordinatesPageUrl() {
  return QUrl(QString::fromLatin1(Scheme) + FromUtf8(ClubHost) + FromUtf8(CoordinatesPagePath));
}

void OpenCoordinatesPage(const ShortcutFolder& folder, UrlOpener& opener) {
  const QUrl url = CoordinatesPageUrl();
  WriteInternetShortcut(folder.path(), url);
  opener.open(url);
}

}  // namespace ortivo
