#include "ui/fonts.h"

#include <QFont>
#include <QStringList>

#include "ui/units.h"

namespace ortivo {

namespace {

constexpr char Family[] = "Times New Roman";
constexpr char MetricCompatibleFamily[] = "Liberation Serif";
constexpr char DialogFamily[] = "MS Sans Serif";
constexpr char DialogSubstitute[] = "Liberation Sans";
constexpr double DialogPoints = 8.25;

void Substitute(const char* family, const char* substitute) {
  const QString name = QString::fromLatin1(family);
  const QString replacement = QString::fromLatin1(substitute);
  if (!QFont::substitutes(name).contains(replacement)) QFont::insertSubstitution(name, replacement);
}

}  // namespace

void InstallFontSubstitutes() {
  Substitute(Family, MetricCompatibleFamily);
  Substitute(DialogFamily, DialogSubstitute);
}

QFont ProgramFont(const FontSpec& size) {
  QFont font(QString::fromLatin1(Family));
  font.setPixelSize(FontPixels(size.points));
  font.setBold(true);
  font.setItalic(size.italic);
  return font;
}

QFont DialogFont() {
  QFont font(QString::fromLatin1(DialogFamily));
  font.setPixelSize(FontPixels(DialogPoints));
  return font;
}

}  // namespace ortivo
