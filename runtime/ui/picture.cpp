#include "picture.h"

#include "picture_file.h"
#include "runtime/core/local_path.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

namespace vok {

Picture::Picture() {
    setFocusPolicy(Qt::NoFocus);
}

void Picture::setpicturename(const QString& name) {
    m_pictureName = name;
    m_image = read_picture_file(local_path(name));
    m_stretched = QPixmap();
    update();
}

void Picture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!m_image.isNull()) {
        if (m_originalSize)
            painter.drawPixmap(QPoint(0, 0), m_image);
        else if (m_image.size() == size() || devicePixelRatioF() != 1.0)
            painter.drawPixmap(rect(), m_image);
        else
            painter.drawPixmap(QPoint(0, 0), stretched());
    }
    if (m_focusRectangle && hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

// Kept until the control's size or the image changes.
const QPixmap& Picture::stretched() {
    if (m_stretched.size() != size())
        m_stretched = stretched_picture(m_image, size());
    return m_stretched;
}

void Picture::mousePressEvent(QMouseEvent* event) {
    m_pressed = event->button() == Qt::LeftButton;
}

// The second press of a double-click: its first click has acted already, here or on the window
// under the pointer before this one opened.
void Picture::mouseDoubleClickEvent(QMouseEvent*) {
    m_pressed = false;
}

// A press that began before the window was shown clicks nothing.
void Picture::showEvent(QShowEvent* event) {
    m_pressed = false;
    QWidget::showEvent(event);
}

void Picture::mouseReleaseEvent(QMouseEvent* event) {
    const bool click =
        m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click && m_clicked)
        m_clicked();
}

} // namespace vok
