#include "picture.h"

#include "picture_file.h"
#include "runtime/core/local_path.h"

#include <QDir>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

namespace vok {

Picture::Picture() {
    setFocusPolicy(Qt::NoFocus);
}

void Picture::setpicturename(const QString& name) {
    m_pictureName = name;
    const QString file = local_path(name);
    m_unreadFile = file.isEmpty() ? file : QDir::current().absoluteFilePath(file);
    m_image = QPixmap();
    m_stretched = QPixmap();
    if (isVisible())
        readFile();
    update();
}

void Picture::setoriginalsize(bool on) {
    m_originalSize = on;
    updateOpaque();
    update();
}

bool Picture::hasImage() {
    readFile();
    return !m_image.isNull();
}

void Picture::readFile() {
    if (m_unreadFile.isEmpty())
        return;
    m_image = read_picture_file(m_unreadFile);
    m_unreadFile.clear();
    updateOpaque();
}

bool Picture::coversControl() const {
    if (m_image.isNull() || m_image.hasAlphaChannel())
        return false;
    const QSizeF own = m_image.deviceIndependentSize();
    return !m_originalSize || (own.width() >= width() && own.height() >= height());
}

void Picture::updateOpaque() {
    setAttribute(Qt::WA_OpaquePaintEvent, coversControl());
}

// The file is read when the picture first shows; a press that began before the window was shown
// clicks nothing.
void Picture::showEvent(QShowEvent* event) {
    readFile();
    m_pressed = false;
    QWidget::showEvent(event);
}

void Picture::resizeEvent(QResizeEvent*) {
    updateOpaque();
}

void Picture::paintEvent(QPaintEvent* event) {
    readFile();
    QPainter painter(this);
    if (!m_image.isNull()) {
        // One rectangle of the region at a time: Qt copies a picture clipped to a rectangle row
        // by row, but blends it span by span, on its thread pool, in a region that the opaque
        // controls in front of it cut into.
        for (const QRect& part : event->region()) {
            painter.setClipRect(part);
            if (m_originalSize)
                painter.drawPixmap(QPoint(0, 0), m_image);
            else if (m_image.size() == size() || devicePixelRatioF() != 1.0)
                painter.drawPixmap(rect(), m_image);
            else
                painter.drawPixmap(QPoint(0, 0), stretched());
        }
        painter.setClipping(false);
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

void Picture::mouseReleaseEvent(QMouseEvent* event) {
    const bool click =
        m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click && m_clicked)
        m_clicked();
}

} // namespace vok
