// A picture button: a picture and its pressed face. A press of any mouse button on the picture
// hides it and shows the face; the release shows the picture again and runs the command when the
// pointer is still on the button (the face or the picture); released elsewhere it runs nothing, as
// buttons behave everywhere. Space or Enter on the focused picture runs the command alone.
#pragma once

#include <QObject>
#include <QPoint>
#include <functional>

namespace ortivo {

class SvgPicture;

class PictureButton : public QObject {
  Q_OBJECT

 public:
  PictureButton(SvgPicture& picture, SvgPicture& face, std::function<void()> command,
                QObject* parent);

 private:
  void press();
  void release(const QPoint& globalPosition);

  SvgPicture& picture_;
  SvgPicture& face_;
  std::function<void()> command_;
  bool focusedAtPress_ = false;
};

}  // namespace ortivo
