#pragma once

#include "runtime/ui/window.h"

#include <QString>

#include <functional>
#include <memory>

class QObject;

namespace vok {

// Window classes are found by name, so that a layer can open a window of a layer that it does
// not link (shell opens w_step_1 of screens). Each layer registers its classes once at start.
using WindowFactory = std::function<std::unique_ptr<Window>()>;
void register_window_class(const QString& className, WindowFactory factory);

template <class W> void register_window_class(const QString& className) {
    register_window_class(className, [] { return std::make_unique<W>(); });
}

// The open window of a class (the platform's window variable), or null.
Window* find_window(const QString& className);
template <class W> W* find_window_as(const QString& className) {
    return dynamic_cast<W*>(find_window(className));
}

// open_window opens a window of its own; open_sheet opens it in the client area of `frame`,
// filling it (the menu position and the arrangement are accepted as the designs give them);
// open_with_parm puts `parm` into message's object parameter and then opens the window. The
// open event runs before the window shows. Opening a class whose window is already open brings
// that window to the front and runs nothing. Each returns the window, or null when the class
// is not registered or the window closed itself in its open event.
Window* open_window(const QString& className);
Window* open_sheet(const QString& className, Window& frame, int position = 0, int arrange = 1);
Window* open_with_parm(const QString& className, QObject* parm);

// Runs the close event (a frame closes its sheets first), then hides the window; it is deleted
// once the running event has returned. 1 on success, -1 when it is not open.
int close_window(Window* window);
int close_window(const QString& className);

// While one lives, a window that close_window closes is kept, hidden, instead of being handed to
// deleteLater: a loop that lets events run inside an event (a print) would otherwise delete it
// before that event has returned. The last hold to go hands the kept windows on to deleteLater.
class WindowDeletionHold {
public:
    WindowDeletionHold();
    ~WindowDeletionHold();
    WindowDeletionHold(const WindowDeletionHold&) = delete;
    WindowDeletionHold& operator=(const WindowDeletionHold&) = delete;
};

int open_window_count();
// Deletes every window still alive, open or closed (the end of a run, or of a test).
void destroy_all_windows();
// Called when close_window has closed the last open window.
void set_last_window_closed_handler(std::function<void()> handler);

} // namespace vok
