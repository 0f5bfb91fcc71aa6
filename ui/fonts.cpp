#include "ui/fonts.h"

#include <QFont>
#include <QStringList>

#include "present/layout_units.h"

namespace ortivo {

namespace {

QString Latin1(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

void Substitute(std::string_view family, std::string_view substitute) {
  const QString name = Latin1(family);
  const QString replacement = Latin1(substitute);
  if (!QFont::substitutes(name).contains(replacement)) QFont::insertSubstitution(name, replacement);
}

}  // namespace

void InstallFontSubstitutes() {
  Substitute(ProgramFontFamily, ProgramFontSubstitute);
  Substitute(DialogFontFamily, DialogFontSubstitute);
}

QFont ProgramFont(const FontStyle& size) {
  QFont font(Latin1(ProgramFontFamily));
  font.setPixelSize(FontPixels(size.points));
  font.setBold(true);
  font.setItalic(size.italic);
  return font;
}

QFont DialogFont() {
  QFont font(Latin1(DialogFontFamily));
  font.setPixelSize(FontPixels(DialogFontPoints));
  return font;
}

}  // namespace ortivo
