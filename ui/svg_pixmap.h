// Drawings of the program's resources rendered to pixmaps.
#pragma once

#include <QImage>
#include <QPixmap>

class QString;
class QSize;

namespace ortivo {

// The SVG at path drawn into size (logical pixels) at the device pixel ratio, on a transparent
// background; a null image when the drawing is missing or cannot be read. Safe in any thread, so
// that drawings can be rendered at once while the window is built.
QImage RenderSvgImage(const QString& path, const QSize& size, qreal devicePixelRatio);

// The same image as a pixmap, in the image's own format (GUI thread only).
QPixmap PixmapOf(const QImage& image);

// RenderSvgImage as a pixmap.
QPixmap RenderSvg(const QString& path, const QSize& size, qreal devicePixelRatio);

}  // namespace ortivo
