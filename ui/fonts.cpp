#include "ui/fonts.h"

#include <QFont>
#include <QFontDatabase>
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

// The family itself where it is installed, else its substitute: asked for by a family that is
// there, Qt searches no fallbacks for a missing one. The list of the installed families, not
// QFontDatabase::hasFamily, which asks fontconfig for aliases.
QString InstalledFamily(const QStringList& installed, std::string_view family,
                        std::string_view substitute) {
  const QString name = Latin1(family);
  return installed.contains(name, Qt::CaseInsensitive) ? name : Latin1(substitute);
}

}  // namespace

FontFamilies InstallFontSubstitutes() {
  Substitute(ProgramFontFamily, ProgramFontSubstitute);
  Substitute(DialogFontFamily, DialogFontSubstitute);
  const QStringList installed = QFontDatabase::families();
  return {.program = InstalledFamily(installed, ProgramFontFamily, ProgramFontSubstitute),
          .dialog = InstalledFamily(installed, DialogFontFamily, DialogFontSubstitute)};
}

// The window's texts are Russian and Latin letters, digits and signs that these fonts hold: no
// fallback font is ever merged in, so none is looked for (fontconfig's sort of every font, once
// per family and style, at the window's start).
QFont ProgramFont(const FontFamilies& families, const FontStyle& size) {
  QFont font(families.program);
  font.setPixelSize(FontPixels(size.points));
  font.setBold(true);
  font.setItalic(size.italic);
  font.setStyleStrategy(QFont::NoFontMerging);
  return font;
}

QFont DialogFont(const FontFamilies& families) {
  QFont font(families.dialog);
  font.setPixelSize(FontPixels(DialogFontPoints));
  font.setStyleStrategy(QFont::NoFontMerging);
  return font;
}

}  // namespace ortivo
