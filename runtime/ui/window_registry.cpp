/*
 * Keeps one process-wide record of windows and takes each from its factory to its deletion.
 * Opening returns the window already open for a class, or makes one, records it, prepares or
 * attaches its widget, runs its open event and shows it. Closing takes a frame's sheets first,
 * then runs the close event, hides the window and defers its deletion. The registry holds windows
 * by QPointer, so an entry turns null when its window is deleted elsewhere. Nothing here locks, so
 * calls belong on the GUI thread.
 */
#include "window_registry.h"

#include "runtime/app/standard_objects.h"

#include <QWidget>

#include <map>
#include <vector>

namespace vok {
namespace {

struct Registry {
    std::map<QString, WindowFactory> factories;
    // One entry per class name, so a class has at most one open window at a time.
    std::map<QString, QPointer<Window>> open;
    // Also holds closed windows that await deletion; the next successful factory call sweeps out
    // the null entries.
    std::vector<QPointer<Window>> alive;
    int deletionHolds = 0;
    std::vector<QPointer<Window>> heldDeletions;
    std::function<void()> lastWindowClosed;
};

Registry& registry() {
    static Registry r;
    return r;
}

} // namespace

// The runtime's side of a window's life: creating, opening and closing.
class WindowLifecycle {
public:
    static Window* open(const QString& className, Window* frame) {
        if (Window* existing = find_window(className)) {
            existing->activate();
            return existing;
        }
        const auto factory = registry().factories.find(className);
        if (factory == registry().factories.end()) {
            qCritical("vok: no window class named %s", qPrintable(className));
            return nullptr;
        }
        // No unique_ptr owns the window after this; close, destroy_all_windows or the deletion of
        // its frame ends it.
        Window* window = factory->second().release();
        std::erase_if(registry().alive, [](const QPointer<Window>& w) { return w.isNull(); });
        registry().alive.push_back(window);
        // Recorded and marked open before the open event, so that a script there can find its own
        // window and even close it.
        registry().open[className] = window;
        window->m_open = true;
        if (frame)
            window->attachAsSheet(*frame);
        else
            window->prepareTopLevel();
        window->applyTabOrder();
        window->open();
        if (!window->m_open)
            return nullptr;
        window->showOpened();
        return window;
    }

    static int close(Window* window) {
        if (!window || !window->m_open || window->m_closing)
            return -1;
        // Makes a close_window call from inside the close event return -1 instead of running the
        // event again.
        window->m_closing = true;
        // A copy keeps the loop valid if m_sheets changes while the sheets' close events run.
        const std::vector<QPointer<Window>> sheets = window->m_sheets;
        for (const QPointer<Window>& sheet : sheets)
            close(sheet.data());
        window->close();
        window->m_open = false;
        const auto entry = registry().open.find(window->className());
        if (entry != registry().open.end() && entry->second == window)
            registry().open.erase(entry);
        window->hideClosed();
        if (registry().deletionHolds > 0)
            registry().heldDeletions.push_back(window);
        else
            window->deleteLater();
        // A frame stays open while its sheets close: with two sheets the count goes 3, 2, 1, and
        // the handler runs only when the frame itself brings it to 0.
        if (open_window_count() == 0 && registry().lastWindowClosed)
            registry().lastWindowClosed();
        return 1;
    }
};

void register_window_class(const QString& className, WindowFactory factory) {
    registry().factories[className] = std::move(factory);
}

Window* find_window(const QString& className) {
    const auto it = registry().open.find(className);
    return it == registry().open.end() ? nullptr : it->second.data();
}

Window* open_window(const QString& className) {
    return WindowLifecycle::open(className, nullptr);
}

Window* open_sheet(const QString& className, Window& frame, int /*position*/, int /*arrange*/) {
    return WindowLifecycle::open(className, &frame);
}

Window* open_with_parm(const QString& className, QObject* parm) {
    message.setPowerObjectParm(parm);
    return open_window(className);
}

int close_window(Window* window) {
    return WindowLifecycle::close(window);
}

int close_window(const QString& className) {
    return close_window(find_window(className));
}

WindowDeletionHold::WindowDeletionHold() {
    ++registry().deletionHolds;
}

WindowDeletionHold::~WindowDeletionHold() {
    // Holds nest: with two alive, the first to go leaves the count at 1 and releases nothing.
    if (--registry().deletionHolds > 0)
        return;
    const std::vector<QPointer<Window>> held = std::move(registry().heldDeletions);
    registry().heldDeletions.clear();
    for (const QPointer<Window>& window : held) {
        // A kept window may have been deleted meanwhile, for example by destroy_all_windows.
        if (window)
            window->deleteLater();
    }
}

int open_window_count() {
    int count = 0;
    for (const auto& [name, window] : registry().open)
        count += window && window->isOpen() ? 1 : 0;
    return count;
}

void destroy_all_windows() {
    // Sheets first: a frame deletes the sheets inside it.
    std::vector<QPointer<Window>> alive = std::move(registry().alive);
    registry().alive.clear();
    registry().open.clear();
    for (const QPointer<Window>& window : alive) {
        if (window && window->isSheet())
            delete window.data();
    }
    // Sheets deleted above are null by now, and deleting null does nothing.
    for (const QPointer<Window>& window : alive)
        delete window.data();
}

void set_last_window_closed_handler(std::function<void()> handler) {
    registry().lastWindowClosed = std::move(handler);
}

} // namespace vok
