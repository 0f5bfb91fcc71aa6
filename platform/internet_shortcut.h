// The internet-shortcut file: "[InternetShortcut]" and "URL=" lines, each ended by CR LF.
#pragma once

#include <QByteArray>

class QString;
class QUrl;

namespace ortivo {

inline constexpr char InternetShortcutFileName[] = "TEMP.URL";

// The file's bytes; the address is written in its encoded (ASCII) form.
QByteArray InternetShortcutText(const QUrl& url);

// Creates or overwrites folder/TEMP.URL. False when the file cannot be written.
bool WriteInternetShortcut(const QString& folder, const QUrl& url);

}  // namespace ortivo
