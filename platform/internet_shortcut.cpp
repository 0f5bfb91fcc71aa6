#include "platform/internet_shortcut.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QUrl>

namespace ortivo {

namespace {

constexpr char LineEnd[] = "\r\n";

}  // namespace

QByteArray InternetShortcutText(const QUrl& url) {
  return QByteArray("[InternetShortcut]") + LineEnd + "URL=" + url.toEncoded() + LineEnd;
}

bool WriteInternetShortcut(const QString& folder, const QUrl& url) {
  QFile file(QDir(folder).filePath(QString::fromLatin1(InternetShortcutFileName)));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  const QByteArray text = InternetShortcutText(url);
  const bool written = file.write(text) == text.size();
  file.close();
  return written && file.error() == QFileDevice::NoError;
}

}  // namespace ortivo
