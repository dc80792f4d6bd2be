#include "window.h"

#include "runtime/ui/frontmost_window.h"
#include "runtime/ui/layout_units.h"
#include "runtime/ui/mdi_client.h"
#include "runtime/ui/menu.h"
#include "runtime/ui/non_client_margins.h"
#include "runtime/ui/screen_placement.h"
#include "runtime/ui/window_widget.h"

#include <QMenuBar>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace vok {

Window::Window(const QString& className, WindowType type, int width, int height)
    : m_className(className), m_type(type), m_width(width), m_height(height),
      m_widget(new WindowWidget(*this)) {
    m_widget->setAutoFillBackground(true);
    setbackcolor(m_backColor);
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.callOnTimeout([this] {
        if (m_open)
            timer();
    });
}

Window::~Window() {
    // Sheets live inside this window's widget: they go first.
    const std::vector<QPointer<Window>> sheets = std::move(m_sheets);
    for (const QPointer<Window>& sheet : sheets)
        delete sheet.data();
    if (m_frame)
        std::erase(m_frame->m_sheets, QPointer<Window>(this));
    delete m_widget.data();
}

QWidget* Window::widget() const {
    return m_widget.data();
}

void Window::settitle(const QString& title) {
    m_title = title;
    m_widget->setWindowTitle(title);
}

void Window::setbackcolor(long color) {
    m_backColor = color;
    QPalette palette = m_widget->palette();
    palette.setColor(QPalette::Window, color_from_number(color, palette));
    m_widget->setPalette(palette);
}

void Window::setx(int x) {
    m_x = x;
    moveToPosition();
}

void Window::sety(int y) {
    m_y = y;
    moveToPosition();
}

void Window::moveToPosition() {
    if (!isSheet() && !m_center)
        placeOnScreen();
}

int Window::setredraw(bool redraw) {
    m_widget->setUpdatesEnabled(redraw);
    if (redraw)
        m_widget->update();
    return 1;
}

bool Window::redraw() const {
    return m_widget->updatesEnabled();
}

void Window::setMenu(Menu& menu) {
    m_menu = &menu;
}

void Window::setMdiClient(MdiClient& client) {
    m_client = &client;
}

void Window::place(QWidget& control, const Placement& placement) {
    control.setParent(m_widget);
    control.setGeometry(units_to_pixels(placement.x, placement.y, placement.width, placement.height,
                                        screen_dpi_x(), screen_dpi_y()));
    // Each control goes behind the ones placed before it.
    control.lower();
    Qt::FocusPolicy policy = control.focusPolicy();
    policy = placement.tabOrder > 0 ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                    : Qt::FocusPolicy(policy & ~Qt::TabFocus);
    control.setFocusPolicy(policy);
    m_controls.push_back({&control, placement.tabOrder});
}

void Window::applyFlags() {
    Qt::WindowFlags flags = m_type == WindowType::Response ? Qt::Dialog : Qt::Window;
    if (!m_titleBar) {
        flags |= Qt::FramelessWindowHint;
    } else {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (m_controlMenu)
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (m_minBox)
            flags |= Qt::WindowMinimizeButtonHint;
        if (m_maxBox)
            flags |= Qt::WindowMaximizeButtonHint;
    }
    m_widget->setWindowFlags(flags);
    if (m_type == WindowType::Response)
        m_widget->setWindowModality(Qt::ApplicationModal);
}

QSize Window::designSize() const {
    return units_to_pixels(0, 0, m_width, m_height, screen_dpi_x(), screen_dpi_y()).size();
}

QSize Window::clientSize() const {
    return m_titleBar ? designSize().shrunkBy(non_client_margins(m_type)) : designSize();
}

void Window::applyGeometry() {
    if (m_resizable)
        m_widget->resize(fittedSize());
    else
        m_widget->setFixedSize(clientSize());
    placeOnScreen();
    m_placeOnRealFrame = true;
}

QSize Window::fittedSize() const {
    // Until the window system has told its frame, the window itself is kept within the area: an
    // assumed frame could shrink a window that fits.
    const QWindow* handle = m_widget->windowHandle();
    const QSize room =
        available_area(*m_widget).size().shrunkBy(handle ? handle->frameMargins() : QMargins());
    return room.isValid() ? clientSize().boundedTo(room) : clientSize();
}

void Window::frameKnown() {
    if (!m_placeOnRealFrame || !m_widget->windowHandle() || m_widget->windowHandle()->frameMargins().isNull())
        return;
    m_placeOnRealFrame = false;
    if (m_resizable)
        m_widget->resize(fittedSize());
    placeOnScreen();
}

QMargins Window::frameMargins() const {
    if (const QWindow* handle = m_widget->windowHandle()) {
        if (const QMargins margins = handle->frameMargins(); !margins.isNull())
            return margins;
    }
    return m_titleBar ? non_client_margins(m_type) : QMargins();
}

// The outer frame, caption and borders included, goes to the middle of the screen or to the
// design position, and is kept on the screen; move places a window by its outer frame.
void Window::placeOnScreen() {
    const QRect area = available_area(*m_widget);
    const QSize outer = m_widget->size().grownBy(frameMargins());
    if (m_center) {
        m_widget->move(centred_in_area(outer, area));
        return;
    }
    const QPoint design(int(units_to_pixels_x(m_x, screen_dpi_x())),
                        int(units_to_pixels_y(m_y, screen_dpi_y())));
    m_widget->move(inside_area(QRect(design, outer), area));
}

void Window::applyTabOrder() {
    std::vector<Control> chain;
    std::copy_if(m_controls.begin(), m_controls.end(), std::back_inserter(chain),
                 [](const Control& c) { return c.widget && c.tabOrder > 0; });
    std::stable_sort(chain.begin(), chain.end(),
                     [](const Control& a, const Control& b) { return a.tabOrder < b.tabOrder; });
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1].widget, chain[i].widget);
}

void Window::attachAsSheet(Window& frame) {
    m_frame = &frame;
    frame.m_sheets.push_back(this);
    // A sheet fills the client area and is never smaller than the window it was designed as, less
    // the caption and borders it is shown without; scrolled, the area reaches the whole sheet.
    m_widget->setMinimumSize(clientSize());
    m_widget->setSheetExtent(designSize());
    if (frame.m_client) {
        m_widget->setParent(frame.m_client, Qt::Widget);
        frame.m_client->layoutSheets();
    } else {
        m_widget->setParent(frame.widget(), Qt::Widget);
        m_widget->setGeometry(frame.widget()->rect());
    }
}

void Window::prepareTopLevel() {
    applyFlags();
    applyGeometry();
    if (m_type != WindowType::Mdi)
        return;
    auto* layout = new QVBoxLayout(m_widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (QMenuBar* bar = m_menu ? m_menu->createMenuBar(m_widget) : nullptr)
        layout->setMenuBar(bar);
    if (m_client)
        layout->addWidget(m_client);
    layout->activate();
}

QWidget* Window::firstInTabOrder() const {
    QWidget* first = nullptr;
    int lowest = 0;
    for (const Control& c : m_controls) {
        if (c.widget && c.tabOrder > 0 && (!first || c.tabOrder < lowest)) {
            first = c.widget;
            lowest = c.tabOrder;
        }
    }
    return first;
}

void Window::showOpened() {
    // A modal window stays above the window it was opened from.
    if (m_type == WindowType::Response) {
        if (QWidget* owner = frontmost_window(m_widget); owner && owner->windowHandle()) {
            m_widget->winId();
            m_widget->windowHandle()->setTransientParent(owner->windowHandle());
        }
    }
    m_widget->show();
    frameKnown();
    m_widget->raise();
    if (!isSheet())
        m_widget->activateWindow();
    // The focus goes to the first control in tab order unless the open event placed it.
    QWidget* focus = m_widget->focusWidget();
    if (!focus || !m_widget->isAncestorOf(focus))
        focus = firstInTabOrder();
    // A sheet taking the focus is another window becoming active: the sheet it is taken from is
    // being switched away, and its fields are left as they are, not validated.
    if (focus)
        focus->setFocus(isSheet() ? Qt::ActiveWindowFocusReason : Qt::OtherFocusReason);
}

void Window::hideClosed() {
    m_timer.stop();
    m_widget->hide();
}

void Window::activate() {
    m_widget->raise();
    if (!isSheet())
        m_widget->activateWindow();
}

void start_timer(double seconds, Window& window) {
    if (seconds <= 0) {
        window.m_timer.stop();
        return;
    }
    window.m_timer.start(int(std::lround(seconds * 1000.0)));
}

} // namespace vok
