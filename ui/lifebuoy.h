// The lifebuoy: the icon of the program's windows and the pointer over every clickable control.
#pragma once

#include <vector>

class QCursor;
class QIcon;

namespace ortivo {

struct Drawing;

// The drawings of the icon at both its ratios; the pointer is the large one.
std::vector<Drawing> LifebuoyDrawings();

QIcon LifebuoyIcon();
// The 32-pixel lifebuoy with its hot spot in the middle of the ring.
QCursor LifebuoyCursor();

}  // namespace ortivo
