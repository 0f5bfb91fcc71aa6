// The gradient caption of the page's window: the bands, the icon and the title's place of one
// paint, with the gradient ending in the browser's highlight colour as the window's ends in the
// desktop's.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdio>

#include "caption/caption_geometry.h"
#include "caption/gradient_table.h"

namespace ortivo {

namespace {

using emscripten::val;

val RectValue(const PixelRect& rect) {
  val value = val::object();
  value.set("left", rect.left);
  value.set("top", rect.top);
  value.set("width", rect.width());
  value.set("height", rect.height());
  return value;
}

std::string CssColour(const Rgb& colour) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", colour.red, colour.green, colour.blue);
  return text;
}

// {height, frame, bands: [{left, top, width, height, colour}], icon, title}
val Caption(int windowWidth, int red, int green, int blue) {
  const CaptionMetrics metrics = ClassicCaptionMetrics();
  const CaptionGeometry geometry = ComputeCaptionGeometry(windowWidth, metrics);
  const std::vector<Rgb> colours =
      BuildGradientTable(CaptionStartColour, {red, green, blue}, geometry.bandCount);
  val bands = val::array();
  for (std::size_t i = 0; i < geometry.bands.size(); ++i) {
    val band = RectValue(geometry.bands[i]);
    band.set("colour", CssColour(colours[i]));
    bands.call<void>("push", band);
  }
  val caption = val::object();
  caption.set("frame", metrics.frame);
  caption.set("height", metrics.frame + metrics.captionHeight);
  caption.set("bands", bands);
  caption.set("icon", RectValue(geometry.icon));
  caption.set("title", RectValue(geometry.titleWithIcon));
  return caption;
}

}  // namespace

EMSCRIPTEN_BINDINGS(ortivo_caption) { emscripten::function("caption", &Caption); }

}  // namespace ortivo
