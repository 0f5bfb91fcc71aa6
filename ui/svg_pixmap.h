// Drawings of the program's resources rendered to pixmaps.
#pragma once

#include <QPixmap>
#include <span>
#include <vector>

class QString;
class QSize;

namespace ortivo {

// The SVG at path drawn into size (logical pixels) at the device pixel ratio, on a transparent
// background; a null pixmap when the drawing is missing or cannot be read.
QPixmap RenderSvg(const QString& path, const QSize& size, qreal devicePixelRatio);

// The same, the SVG read once and drawn at each ratio in turn. A drawing baked at build time
// (ui/baked_pictures.h) is taken as baked, its pixels the same.
std::vector<QPixmap> RenderSvg(const QString& path, const QSize& size,
                               std::span<const qreal> devicePixelRatios);

// The SVG drawn, never taken baked: what the bake writes.
QPixmap DrawSvg(const QString& path, const QSize& size, qreal devicePixelRatio);

}  // namespace ortivo
