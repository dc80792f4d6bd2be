#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

#include <functional>

namespace vok {

// The picture control. Its file name is kept as given (Windows separators, relative or
// absolute) and the file is read at once through local_path (decoded once per file, see
// read_picture_file); a file that cannot be read shows nothing. Drawn at the image's own size from the top
// left corner (clipped by the control) or stretched to the control. A click (press and release inside) runs
// its clicked event; a double-click is one click, and a press made before the window showed clicks nothing.
// Pictures never draw a focus rectangle unless asked to, and take the focus only by Tab when they have a tab
// order.
class Picture : public QWidget {
public:
    Picture();

    void setpicturename(const QString& name);
    QString picturename() const { return m_pictureName; }
    void setoriginalsize(bool on) {
        m_originalSize = on;
        update();
    }
    bool originalsize() const { return m_originalSize; }
    void setfocusrectangle(bool on) { m_focusRectangle = on; }
    // Whether the file of picturename() could be read.
    bool hasImage() const { return !m_image.isNull(); }

    template <class W> void onClicked(W* window, void (W::*handler)()) {
        m_clicked = [window, handler] { (window->*handler)(); };
    }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    const QPixmap& stretched();

    QString m_pictureName;
    QPixmap m_image;
    QPixmap m_stretched;
    bool m_originalSize = false;
    bool m_focusRectangle = false;
    bool m_pressed = false;
    std::function<void()> m_clicked;
};

} // namespace vok
