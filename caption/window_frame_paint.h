// The style's own parts of a frameless window that paints its caption: the frame border and the
// title bar with its minimise and close buttons (no maximise button).
#pragma once

#include <QStyle>
#include <QStyleOptionTitleBar>

#include "caption/caption_geometry.h"

class QPainter;
class QWidget;

namespace ortivo {

// The style's title bar over the top of the window, frame included: WW wide and F + C - 1 high, so
// that its buttons are as tall as a title bar's; the gradient caption covers its left part. pressed
// names the button held down, or QStyle::SC_None.
QStyleOptionTitleBar TitleBarOption(const QWidget& window, const CaptionMetrics& metrics,
                                    QStyle::SubControl pressed);

// The window background, the frame border F wide and the title bar, all outside the excluded
// rectangle, where the gradient caption goes.
void PaintWindowFrame(QPainter& painter, const QWidget& window, const CaptionMetrics& metrics,
                      QStyle::SubControl pressed, const PixelRect& excluded);

}  // namespace ortivo
