#include "ui/accessibility.h"

#include <QAccessible>

#include "caption/caption_frame.h"
#include "ui/about_box.h"
#include "ui/clickable_label.h"
#include "ui/form1.h"
#include "ui/pressable_accessible.h"
#include "ui/svg_picture.h"
#include "ui/window_accessible.h"

namespace ortivo {

namespace {

QAccessibleInterface* WindowInterfaces(const QString&, QObject* object) {
  if (auto* picture = qobject_cast<SvgPicture*>(object)) {
    if (!picture->isButton()) return new QAccessibleWidget(picture, QAccessible::Graphic);
    return new PressableAccessible(
        picture, QAccessible::Button, [picture] { return picture->isAvailable(); },
        [picture] { picture->activate(); });
  }
  if (auto* link = qobject_cast<ClickableLabel*>(object)) {
    return new PressableAccessible(
        link, QAccessible::Link, [] { return true; }, [link] { link->click(); });
  }
  if (auto* form = qobject_cast<Form1*>(object)) return new WindowAccessible(form);
  if (auto* box = qobject_cast<AboutBox*>(object)) {
    return new QAccessibleWidget(box, QAccessible::Dialog);
  }
  // The frame that paints the main window's caption is the main window to the desktop.
  if (auto* frame = qobject_cast<CaptionFrame*>(object)) {
    return new QAccessibleWidget(frame, QAccessible::Window);
  }
  return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces() { QAccessible::installFactory(&WindowInterfaces); }

}  // namespace ortivo
