#include "ui/coordinates_link.h"

#include <QDir>
#include <QString>
#include <QUrl>
#include <utility>

#include "platform/internet_shortcut.h"
#include "platform/shortcut_folder.h"
#include "platform/url_opener.h"

namespace ortivo {

namespace {

constexpr char FailureStart[] =
    "Карамба!\nНе нашлось программы, которая открыла бы страницу «Координаты городов». "
    "Откройте её в браузере сами:\n";

}  // namespace

QUrl CoordinatesPageUrl(const QString& pagePath) { return QUrl::fromLocalFile(pagePath); }

QString CoordinatesPageFailure(const QString& pagePath) {
  return QString::fromUtf8(FailureStart) + QDir::toNativeSeparators(pagePath);
}

void OpenCoordinatesPage(const QString& pagePath, const ShortcutFolder& folder, UrlOpener& opener,
                         std::function<void()> failed) {
  const QUrl url = CoordinatesPageUrl(pagePath);
  WriteInternetShortcut(folder.path(), url);
  opener.open(url, std::move(failed));
}

}  // namespace ortivo
