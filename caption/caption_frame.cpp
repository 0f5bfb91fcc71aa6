#include "caption/caption_frame.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QIcon>
#include <QString>

#include "caption/caption_metrics.h"
#include "caption/caption_painter.h"

namespace ortivo {

CaptionFrame::CaptionFrame(QWidget* client, const QString& title, const QIcon& icon,
                           QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      client_(client) {
  const CaptionMetrics metrics = ClassicCaptionMetrics();
  const QSize clientSize = client_->size();
  client_->setParent(this);
  client_->setFixedSize(clientSize);
  client_->move(metrics.frame, metrics.frame + metrics.captionHeight);
  client_->show();
  setFixedSize(clientSize.width() + 2 * metrics.frame,
               metrics.frame + metrics.captionHeight + clientSize.height() + metrics.frame);
  setWindowTitle(title);
  setWindowIcon(icon);
  InstallCaptionPainter(this);
  // The painter covers every pixel (the frame, the caption, the client over the rest): a first
  // fill with the background would only be painted over.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QWidget* CaptionFrame::client() const { return client_; }

void CaptionFrame::closeEvent(QCloseEvent* event) {
  QCloseEvent clientClose;
  QCoreApplication::sendEvent(client_, &clientClose);
  if (!clientClose.isAccepted()) {
    event->ignore();
  }
}

}  // namespace ortivo
