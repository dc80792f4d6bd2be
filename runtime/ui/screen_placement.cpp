#include "screen_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace vok {
namespace {

int inside(int start, int length, int areaStart, int areaLength) {
    if (length > areaLength)
        return areaStart;
    return std::clamp(start, areaStart, areaStart + areaLength - length);
}

// Moves its widget inside the available area once the window system has put its frame around it,
// where it overhangs. The widget's own position is set, not its frame's: the window manager adds
// the frame around that position.
class KeptOnScreen : public QObject {
public:
    explicit KeptOnScreen(QWidget& window) : QObject(&window), m_window(window) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &m_window || !m_window.isWindow())
            return false;
        switch (event->type()) {
        case QEvent::Show:
            m_settling = true;
            break;
        case QEvent::Move:
        case QEvent::Paint:
            // Once the window shows, its frame is known; it is placed after this event.
            if (m_settling && !frameMargins().isNull()) {
                m_settling = false;
                QTimer::singleShot(0, this, [this] { place(); });
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    QMargins frameMargins() const {
        const QWindow* handle = m_window.windowHandle();
        return handle ? handle->frameMargins() : QMargins();
    }

    void place() {
        QWindow* handle = m_window.windowHandle();
        if (!handle)
            return;
        const QMargins frame = handle->frameMargins();
        const QRect outer = handle->geometry().marginsAdded(frame);
        const QPoint inside = inside_area(outer, available_area(m_window));
        if (inside != outer.topLeft())
            handle->setPosition(inside + QPoint(frame.left(), frame.top()));
    }

    QWidget& m_window;
    bool m_settling = false;
};

} // namespace

QRect available_area(const QWidget& window) {
    const QScreen* screen = window.screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QPoint inside_area(const QRect& frame, const QRect& area) {
    if (!area.isValid())
        return frame.topLeft();
    return {inside(frame.x(), frame.width(), area.x(), area.width()),
            inside(frame.y(), frame.height(), area.y(), area.height())};
}

QPoint centred_in_area(QSize size, const QRect& area) {
    QRect frame(QPoint(), size);
    frame.moveCenter(area.center());
    return inside_area(frame, area);
}

void keep_on_screen(QWidget& window) {
    new KeptOnScreen(window);
}

} // namespace vok
