#include "caption/caption_metrics.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QPalette>

namespace ortivo {

namespace {

// The widget class under which Qt keeps the platform's title-bar font.
constexpr char TitleBarFontClass[] = "QMdiSubWindowTitleBar";

Rgb RgbOf(const QColor& colour) { return {colour.red(), colour.green(), colour.blue()}; }

}  // namespace

CaptionColours ReadCaptionColours(const QPalette& palette) {
  const QColor active = palette.color(QPalette::Active, QPalette::Highlight);
  const QColor inactive = palette.color(QPalette::Inactive, QPalette::Highlight);
  return {.active = RgbOf(active),
          .inactive = RgbOf(
              inactive != active ? inactive : palette.color(QPalette::Inactive, QPalette::Dark))};
}

std::optional<QFont> DesktopCaptionFont() {
  const QFont titleBarFont = QApplication::font(TitleBarFontClass);
  if (titleBarFont == QApplication::font()) {
    return std::nullopt;
  }
  return titleBarFont;
}

}  // namespace ortivo
