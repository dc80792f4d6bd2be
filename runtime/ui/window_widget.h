#pragma once

#include <QPointer>
#include <QWidget>

namespace vok {

class Window;

// The Qt widget behind a Window. A close asked for by the window system (the close box, the
// keyboard) goes through close_window, so the close event runs as for any other close.
class WindowWidget : public QWidget {
public:
    explicit WindowWidget(Window& window);

    // A sheet's whole design size, to which a client area that scrolls it reaches; its minimum
    // size is the part that must show for it to fit without scrolling.
    QSize sheetExtent() const { return m_sheetExtent; }
    void setSheetExtent(QSize extent) { m_sheetExtent = extent; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    QPointer<Window> m_window;
    QSize m_sheetExtent;
};

} // namespace vok
