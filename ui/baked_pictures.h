// The window's drawings baked at build time: each SVG drawn at its shown size by the program's own
// renderer on the offscreen platform, its premultiplied ARGB pixels kept as a resource under
// :/baked/, so the window's start copies pixels instead of reading and drawing SVG. A build that
// cannot run its own tools (a cross build) has none, and its window draws them.
#pragma once

#include <QSize>
#include <QString>
#include <vector>

namespace ortivo {

struct PictureLayout;

// The SVG resource of a picture of the window.
QString PictureResource(const PictureLayout& entry);

struct Drawing {
  QString path;  // the SVG resource
  QSize size;    // logical pixels
  qreal devicePixelRatio;
};

// The pictures of the window at their sizes on an ordinary screen, and the lifebuoy's icon (the
// pointer among them) at its ratios.
std::vector<Drawing> StartDrawings();

// The resource of a drawing's baked pixels, whether there or not.
QString BakedResource(const Drawing& drawing);

}  // namespace ortivo
