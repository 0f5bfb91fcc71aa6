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

// The window's texts are Russian and Latin letters, digits and signs that the Liberation fonts
// hold: no fallback font is ever merged in, so none is looked for (fontconfig's sort of every
// font, once per family and style, at the window's start).
QFont ProgramFont(const FontStyle& size) {
  QFont font(Latin1(ProgramFontSubstitute));
  font.setPixelSize(FontPixels(size.points));
  font.setBold(true);
  font.setItalic(size.italic);
  font.setStyleStrategy(QFont::NoFontMerging);
  return font;
}

QFont DialogFont() {
  QFont font(Latin1(DialogFontSubstitute));
  font.setPixelSize(FontPixels(DialogFontPoints));
  font.setStyleStrategy(QFont::NoFontMerging);
  return font;
}

}  // namespace ortivo
