// The main window's frame on a desktop where the program paints its own caption.
//
// Layout contract. CaptionFrame is the frameless top-level window. It takes the client widget
// (reparenting it) with the size the client has when handed over, holds it at that fixed size at
// (F, F + C) and sizes itself to client width + 2F by F + C + client height + F; with the classic
// metrics a 692 x 449 client gives a 700 x 476 window whose client starts at (4, 23). The caption
// painter is installed on the frame, which carries the title and the icon (setWindowTitle,
// setWindowIcon repaint the caption). Closing the frame (its close button, QWidget::close, the
// desktop) first sends the client a close event: a client that ignores it keeps the window open.
//
//   auto* frame = new CaptionFrame(clientWidget, title, icon);
//   frame->show();
#pragma once

#include <QWidget>

class QCloseEvent;
class QIcon;
class QString;

namespace ortivo {

class CaptionFrame : public QWidget {
  Q_OBJECT

 public:
  CaptionFrame(QWidget* client, const QString& title, const QIcon& icon, QWidget* parent = nullptr);

  QWidget* client() const;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QWidget* client_;
};

}  // namespace ortivo
