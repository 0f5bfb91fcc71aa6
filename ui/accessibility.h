// The window's own accessible interfaces: the main window (a frame) and the frame around it, the
// about box (a dialog), the announced lines (notifications), the pictures (images named from what
// they show) and picture buttons, and the coordinates link.
#pragma once

namespace ortivo {

// Installs them with Qt's accessibility; more calls change nothing.
void InstallAccessibleInterfaces();

}  // namespace ortivo
