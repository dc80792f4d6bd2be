/*
 * Picks a visible top-level window, preferring the active one.
 */
#include "frontmost_window.h"

#include <QApplication>
#include <QWidget>

namespace vok {

QWidget* frontmost_window(const QWidget* except) {
    if (QWidget* active = QApplication::activeWindow(); active && active != except)
        return active;
    const QWidgetList windows = QApplication::topLevelWidgets();
    // Also reached when the active window is `except`, so another window can still be found.
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        if (*it != except && (*it)->isVisible() && (*it)->isWindow())
            return *it;
    }
    return nullptr;
}

} // namespace vok
