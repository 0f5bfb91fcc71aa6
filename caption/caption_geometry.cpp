#include "caption/caption_geometry.h"

namespace ortivo {

namespace {

// The nominal band width: the span is cut into W div 8 bands.
constexpr int NominalBandWidth = 8;

}  // namespace

CaptionMetrics ClassicCaptionMetrics() {
  return {.frame = 4, .captionHeight = 19, .buttonWidth = 18, .buttonHeight = 18};
}

CaptionGeometry ComputeCaptionGeometry(int windowWidth, const CaptionMetrics& metrics) {
  const int f = metrics.frame;
  const int c = metrics.captionHeight;
  const int b = metrics.buttonWidth;
  const int bh = metrics.buttonHeight;

  CaptionGeometry geometry;
  geometry.span = windowWidth - 2 * f - 3 * b + 6;
  const int w = geometry.span;
  geometry.bandCount = w < NominalBandWidth ? 0 : w / NominalBandWidth;
  const int n = geometry.bandCount;
  geometry.bandWidth = n == 0 ? 0 : w / n;
  const int bw = geometry.bandWidth;

  // The band rectangle walks right by bw; after the last but one band its right edge is pulled to
  // F + W - 4 so that the last band ends there. E is where the rectangle stands after the walk.
  PixelRect band{f, f, f + bw, f + c - 1};
  for (int i = 0; i < n; ++i) {
    geometry.bands.push_back(band);
    band.left += bw;
    band.right += bw;
    if (i == n - 2) {
      band.right = f + w - 4;
    }
  }
  geometry.end = band.right;
  const int e = geometry.end;

  geometry.icon = {f + 1, f + 1, f + b - 1, f + bh - 1};
  // The text's left base is F + B + 2 beside an icon and F without one; the title starts 2 further.
  geometry.titleWithIcon = {f + b + 2 + 2, f, e - 10, f + c - 1};
  geometry.titleWithoutIcon = {f + 2, f, e - 10, f + c - 1};
  geometry.copied = {f, f, f + (e - f - 8), f + (c - 1)};
  // These right and bottom edges are coordinates in their own right, not F plus a size.
  geometry.excluded = {f, f, e - f - 6, c + 3};
  return geometry;
}

}  // namespace ortivo
