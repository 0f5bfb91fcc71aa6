#include "caption/window_frame_paint.h"

#include <QPainter>
#include <QRegion>
#include <QStyleOptionFrame>
#include <QWidget>

#include "caption/gradient_caption.h"

namespace ortivo {

QStyleOptionTitleBar TitleBarOption(const QWidget& window, const CaptionMetrics& metrics,
                                    QStyle::SubControl pressed) {
  QStyleOptionTitleBar option;
  option.initFrom(&window);
  option.rect = QRect(0, 0, window.width(), metrics.frame + metrics.captionHeight - 1);
  // The gradient caption draws the icon and the title; the style draws the bar and its buttons.
  option.subControls =
      QStyle::SC_TitleBarLabel | QStyle::SC_TitleBarMinButton | QStyle::SC_TitleBarCloseButton;
  option.titleBarFlags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
  option.titleBarState = static_cast<int>(window.windowState());
  if (window.isActiveWindow()) {
    option.state |= QStyle::State_Active;
    option.titleBarState |= QStyle::State_Active;
  }
  option.activeSubControls = pressed;
  if (pressed != QStyle::SC_None) {
    option.state |= QStyle::State_Sunken;
  }
  return option;
}

void PaintWindowFrame(QPainter& painter, const QWidget& window, const CaptionMetrics& metrics,
                      QStyle::SubControl pressed, const PixelRect& excluded) {
  painter.save();
  painter.setClipRegion(QRegion(window.rect()) - QRegion(ToQRect(excluded)));
  painter.fillRect(window.rect(), window.palette().window());

  QStyleOptionFrame frame;
  frame.initFrom(&window);
  frame.rect = window.rect();
  frame.lineWidth = metrics.frame;
  window.style()->drawPrimitive(QStyle::PE_FrameWindow, &frame, &painter, &window);
  const QStyleOptionTitleBar titleBar = TitleBarOption(window, metrics, pressed);
  window.style()->drawComplexControl(QStyle::CC_TitleBar, &titleBar, &painter, &window);
  painter.restore();
}

}  // namespace ortivo
