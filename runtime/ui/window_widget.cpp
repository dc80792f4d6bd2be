#include "window_widget.h"

#include "runtime/ui/window.h"
#include "runtime/ui/window_registry.h"

#include <QCloseEvent>

namespace vok {

WindowWidget::WindowWidget(Window& window) : m_window(&window) {}

void WindowWidget::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (m_window && m_window->isOpen())
        close_window(m_window.data());
}

// The window system moves a window when it puts its frame around it.
void WindowWidget::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (m_window)
        m_window->frameKnown();
}

} // namespace vok
