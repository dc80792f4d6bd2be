#include "picture.h"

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
    m_image = QPixmap(local_path(name));
    update();
}

void Picture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!m_image.isNull()) {
        if (m_originalSize)
            painter.drawPixmap(QPoint(0, 0), m_image);
        else
            painter.drawPixmap(rect(), m_image);
    }
    if (m_focusRectangle && hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void Picture::mousePressEvent(QMouseEvent* event) {
    m_pressed = event->button() == Qt::LeftButton;
}

void Picture::mouseReleaseEvent(QMouseEvent* event) {
    const bool click =
        m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click && m_clicked)
        m_clicked();
}

} // namespace vok
