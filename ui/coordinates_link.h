// The link to the club's page with the coordinates of towns: an internet-shortcut file written
// first, then the page opened in the user's browser.
#pragma once

class QUrl;

namespace ortivo {

class ShortcutFolder;
class UrlOpener;

// http://, the club's host and the path of the coordinates page.
QUrl CoordinatesPageUrl();

// Writes TEMP.URL into the shortcut folder, then starts the opener on the address without waiting.
// The page opens even where the shortcut file cannot be written: the file is only a record of it.
void OpenCoordinatesPage(const ShortcutFolder& folder, UrlOpener& opener);

}  // namespace ortivo
