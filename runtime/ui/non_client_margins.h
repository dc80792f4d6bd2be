#pragma once

#include "runtime/ui/window_type.h"

#include <QMargins>

namespace vok {

// Design sizes of windows with a title bar are outer sizes: the caption and the borders are
// inside them. The window system draws its own, so the client area is that much smaller. In
// pixels at 96 dpi: a 23-pixel caption and 4-pixel sizing borders; a response window has the
// thin frame and the caption of a dialog, 3 pixels and 19. Until the window system tells its
// own frame, a window is taken to have this one.
QMargins non_client_margins(WindowType type);

} // namespace vok
