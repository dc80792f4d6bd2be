#pragma once

#include "tools/virtual_display/virtual_display.h"

#include <QImage>
#include <QProcessEnvironment>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <QWindow>

namespace vok::test {

// A screen of a given size with a window manager on it (Xvfb and openbox, started for the test
// and stopped with it), for tests that run a program through the real window system: the
// environment that puts a child process on it, input by xdotool, a window's rectangles as the
// window system holds them, and screenshots.
class WindowSystem {
public:
    explicit WindowSystem(QSize size);

    // The server runs and the window manager manages it; else problem() says what failed.
    bool ready() const { return m_problem.isEmpty(); }
    QString problem() const { return m_problem; }
    QRect screen() const;

    // This process's environment with the display and Qt's platform for it, for a child process.
    QProcessEnvironment environment() const;
    // Runs xdotool with the arguments on the display (at most 10 s); true when it succeeded, with
    // what it printed in `output`.
    bool xdotool(const QStringList& arguments, QString* output = nullptr) const;

    // A top-level window's outer frame, the window manager's decoration included, and its own
    // area within; null when the window system does not know the window.
    QRect outerFrame(WId window) const;
    QRect windowArea(WId window) const;
    QImage screenshot() const;

private:
    VirtualDisplay m_display;
    QString m_problem;
};

} // namespace vok::test
