#pragma once

#include "runtime/ui/window_type.h"

#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <vector>

class QWidget;

namespace vok {

class Menu;
class MdiClient;
class WindowWidget;

// A control's design rectangle in layout units, and its tab order (0: Tab never stops on it).
struct Placement {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int tabOrder = 0;
};

// Ownership. A Window owns its widget and its sheets: ~Window deletes its sheets first, then its
// widget. Everything inside a widget -- a window's controls, the frame's client area and menu
// bar, a control's own inner widgets (editor, views, dialogs) -- is made with `new` as a Qt child
// and owned by its Qt parent alone; others hold it by a plain pointer (valid as long as its
// parent) or by QPointer where it can go first. No QObject that has a Qt parent is a C++ member
// or sits in a unique_ptr. A QObject with no Qt parent (a top-level dialog, a control made
// standalone in a test) has exactly one C++ owner. So windows can be deleted in any order.
//
// A window of the program. A window class derives from it: its constructor is the create event
// (set the design properties, then place the controls, which are pointer members named as the
// design names them and made by newControl), its destructor the destroy event, and it overrides
// the events it has scripts for. Windows are made and opened by class name (window_registry.h) and closed by
// close_window, which runs the close event and hides the window; the object itself is deleted
// only after the running event has returned, so a script goes on safely after its own window
// has closed.
class Window : public QObject {
public:
    Window(const QString& className, WindowType type, int width, int height);
    ~Window() override;

    // Events, run by the runtime one at a time.
    virtual void open() {}
    virtual void close() {}
    virtual void timer() {}

    QString className() const { return m_className; }
    WindowType windowType() const { return m_type; }
    // From the start of the open event to the start of close_window.
    bool isOpen() const { return m_open; }
    bool isSheet() const { return m_frame != nullptr; }
    // The frame that holds this sheet, or null.
    Window* frame() const { return m_frame.data(); }

    // Design properties: positions and sizes in layout units, colours as colour numbers.
    void settitle(const QString& title);
    QString title() const { return m_title; }
    void setbackcolor(long color);
    long backcolor() const { return m_backColor; }
    void seticon(const QString& icon) { m_icon = icon; }
    QString icon() const { return m_icon; }
    void settitlebar(bool on) { m_titleBar = on; }
    void setcontrolmenu(bool on) { m_controlMenu = on; }
    void setminbox(bool on) { m_minBox = on; }
    void setmaxbox(bool on) { m_maxBox = on; }
    void setresizable(bool on) { m_resizable = on; }
    void setcenter(bool on) { m_center = on; }
    int x() const { return m_x; }
    int y() const { return m_y; }
    void setx(int x);
    void sety(int y);
    int width() const { return m_width; }
    int height() const { return m_height; }
    // false stops the repainting of the window and its controls until it is switched on again.
    int setredraw(bool redraw);
    bool redraw() const;

    // Frames only: the menu shown above the client area, and the client area itself.
    void setMenu(Menu& menu);
    void setMdiClient(MdiClient& client);
    MdiClient* mdiClient() const { return m_client; }
    // Frames only: the sheets alive inside the client area, open or closed and not yet deleted.
    std::size_t sheetCount() const { return m_sheets.size(); }

    // The interval of the running timer in milliseconds; 0 when it is stopped.
    int timerInterval() const { return m_timer.isActive() ? m_timer.interval() : 0; }
    // The Qt widget behind the window, for the runtime and for tests.
    QWidget* widget() const;

protected:
    // A new control of type C, a Qt child of the window's widget, which owns it.
    template <class C> C* newControl() {
        auto* control = new C;
        control->setParent(widget());
        return control;
    }
    // Puts a control on the window at its design place. Call it in front-to-back order: each
    // control placed lies behind the ones placed before it.
    void place(QWidget& control, const Placement& placement);

private:
    friend class WindowLifecycle;
    friend class WindowWidget;
    friend void start_timer(double seconds, Window& window);

    void prepareTopLevel();
    void applyFlags();
    // The design size in pixels, and that less the caption and borders that the window system
    // draws.
    QSize designSize() const;
    QSize clientSize() const;
    // The client size, for a resizable window no larger than its outer frame lets it be on the
    // available area of the screen.
    QSize fittedSize() const;
    void applyGeometry();
    QMargins frameMargins() const;
    void placeOnScreen();
    // Sizes and places a top-level window once more when the window system has told its frame,
    // which it may do only after the window shows.
    void frameKnown();
    QWidget* firstInTabOrder() const;
    void applyTabOrder();
    void attachAsSheet(Window& frame);
    void showOpened();
    void hideClosed();
    void activate();
    void moveToPosition();

    QString m_className;
    WindowType m_type;
    int m_width;
    int m_height;
    int m_x = 0;
    int m_y = 0;
    QString m_title;
    long m_backColor = 67108864;
    QString m_icon;
    bool m_titleBar = true;
    bool m_controlMenu = true;
    bool m_minBox = false;
    bool m_maxBox = false;
    bool m_resizable = false;
    bool m_center = false;
    bool m_placeOnRealFrame = false;
    bool m_open = false;
    bool m_closing = false;

    QPointer<WindowWidget> m_widget;
    QTimer m_timer;
    struct Control {
        QPointer<QWidget> widget;
        int tabOrder;
    };
    std::vector<Control> m_controls;
    Menu* m_menu = nullptr;
    MdiClient* m_client = nullptr;
    QPointer<Window> m_frame;
    std::vector<QPointer<Window>> m_sheets;
};

// Starts the window's timer: its timer event runs every `seconds`; 0 stops it.
void start_timer(double seconds, Window& window);

} // namespace vok
