// The lifebuoy: the icon of the program's windows and the pointer over every clickable control.
#pragma once

class QCursor;
class QIcon;

namespace ortivo {

QIcon LifebuoyIcon();
// The 32-pixel lifebuoy with its hot spot in the middle of the ring.
QCursor LifebuoyCursor();

}  // namespace ortivo
