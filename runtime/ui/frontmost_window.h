#pragma once

class QWidget;

namespace vok {

// The window that a new box or dialog belongs to: the active one, else the frontmost visible
// window of the program (no window is active until the window system focuses one), or null.
QWidget* frontmost_window(const QWidget* except = nullptr);

} // namespace vok
