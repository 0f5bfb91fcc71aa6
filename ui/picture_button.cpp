#include "ui/picture_button.h"

#include <utility>

#include "ui/svg_picture.h"

namespace ortivo {

PictureButton::PictureButton(SvgPicture& picture, SvgPicture& face, std::function<void()> command,
                             QObject* parent)
    : QObject(parent), picture_(picture), face_(face), command_(std::move(command)) {
  connect(&picture_, &SvgPicture::pressed, this, &PictureButton::press);
  connect(&face_, &SvgPicture::released, this, &PictureButton::release);
  // From the keyboard the command runs at once: the picture keeps its face and the focus.
  connect(&picture_, &SvgPicture::activated, this, [this] { command_(); });
}

void PictureButton::press() {
  // Hiding the picture moves the keyboard focus on; the release brings it back.
  focusedAtPress_ = picture_.window()->focusWidget() == &picture_;
  picture_.hide();
  face_.show();
  // The picture that took the press is hidden now, so the face takes the mouse until the release.
  face_.grabMouse();
}

void PictureButton::release(const QPoint& globalPosition) {
  if (face_.isHidden()) return;
  const auto on = [&globalPosition](const QWidget& part) {
    return part.rect().contains(part.mapFromGlobal(globalPosition));
  };
  const bool onButton = on(face_) || on(picture_);
  face_.releaseMouse();
  face_.hide();
  picture_.show();
  if (focusedAtPress_) picture_.setFocus();
  if (onButton) command_();
}

}  // namespace ortivo
