// The link to the page with the coordinates of towns: an internet-shortcut file written first,
// then the page opened in the user's browser. The page is the program's own «Координаты городов»,
// a local file written at build time.
#pragma once

#include <functional>

class QString;
class QUrl;

namespace ortivo {

class ShortcutFolder;
class UrlOpener;

// The file:// address of the page at pagePath (an absolute path), percent-encoded.
QUrl CoordinatesPageUrl(const QString& pagePath);

// The message box text when no program could open the page: where the page lies, so that the user
// can open it by hand.
QString CoordinatesPageFailure(const QString& pagePath);

// Writes TEMP.URL into the shortcut folder, then starts the opener on the page's address without
// waiting; failed runs later if no program could open it. The page opens even where the shortcut
// file cannot be written: the file is only a record of it.
void OpenCoordinatesPage(const QString& pagePath, const ShortcutFolder& folder, UrlOpener& opener,
                         std::function<void()> failed);

}  // namespace ortivo
