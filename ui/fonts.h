// The program's fonts: Times New Roman bold in the sizes of the layout. Where Times New Roman is
// not installed, Liberation Serif takes its place: it has the same metrics.
#pragma once

#include <QString>

#include "present/layout_units.h"

class QFont;

namespace ortivo {

// The families a window's fonts are asked for by: the classic ones where they are installed, else
// their substitutes.
struct FontFamilies {
  QString program;
  QString dialog;
};

// Maps Times New Roman to Liberation Serif and MS Sans Serif to Liberation Sans in the font
// database (once per program is enough, more calls change nothing), and gives the families to
// ask for, looked up once for a window.
FontFamilies InstallFontSubstitutes();

// Times New Roman bold at the size, in pixels at 96 dots per inch.
QFont ProgramFont(const FontFamilies& families, const FontStyle& size);

// The window's default font, which the input fields use: the classic dialog font, MS Sans Serif
// 8.25 pt, or Liberation Sans with the metrics of its successor Arial where it is not installed.
QFont DialogFont(const FontFamilies& families);

}  // namespace ortivo
