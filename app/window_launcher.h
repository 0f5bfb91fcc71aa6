// Reaching the window from `ortivo`: the window is a program of its own, so that a command loads
// no Qt library; `ortivo` without a command replaces itself by it (the same process, the same
// arguments), found beside itself in a build tree or in the program's libexec folder of an install.
#pragma once

namespace ortivo {

// Replaces the process by the window's program. Returns only when that fails: the status, after a
// message on standard error.
int StartWindow(char* argv[]);

}  // namespace ortivo
