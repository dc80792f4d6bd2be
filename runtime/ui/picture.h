#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

#include <functional>

namespace vok {

// The picture control. Its file name is kept as given (Windows separators, relative or
// absolute, a relative one taken from the current directory when it is set); the file is read
// through local_path (decoded once per file, see read_picture_file) when the picture shows or is
// asked for its image, so a name that a window's open event replaces before the window shows is
// never read. A file that cannot be read shows nothing. Drawn at the image's own size from the
// top left corner (clipped by the control) or stretched to the control; a picture that covers
// the control with opaque pixels tells Qt so, which then skips what lies behind it. A click
// (press and release inside) runs its clicked event; a double-click is one click, and a press
// made before the window showed clicks nothing. Pictures never draw a focus rectangle unless
// asked to, and take the focus only by Tab when they have a tab order.
class Picture : public QWidget {
public:
    Picture();

    void setpicturename(const QString& name);
    QString picturename() const { return m_pictureName; }
    void setoriginalsize(bool on);
    bool originalsize() const { return m_originalSize; }
    void setfocusrectangle(bool on) { m_focusRectangle = on; }
    // Whether the file of picturename() could be read (reading it now if it was not yet).
    bool hasImage();

    template <class W> void onClicked(W* window, void (W::*handler)()) {
        m_clicked = [window, handler] { (window->*handler)(); };
    }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // Reads the file of picturename() unless it was read since the name was set.
    void readFile();
    // Whether a paint covers the whole control with opaque pixels.
    bool coversControl() const;
    void updateOpaque();
    const QPixmap& stretched();

    QString m_pictureName;
    // The file of m_pictureName, made absolute when the name was set; empty once it is read.
    QString m_unreadFile;
    QPixmap m_image;
    QPixmap m_stretched;
    bool m_originalSize = false;
    bool m_focusRectangle = false;
    bool m_pressed = false;
    std::function<void()> m_clicked;
};

} // namespace vok
