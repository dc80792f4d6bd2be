#pragma once

#include <QWidget>

class QScrollBar;

namespace vok {

// The client area of a frame: it holds the sheets, each filling the whole area but never smaller
// than its minimum size (the window's design size). Where a sheet is larger than the area, the
// area shows scroll bars over its right and bottom edges and scrolls every sheet together.
class MdiClient : public QWidget {
public:
    MdiClient();

    void setbackcolor(long color);
    // Places the sheets and the scroll bars for the area's size and the sheets' minimum sizes.
    void layoutSheets();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void childEvent(QChildEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isSheet(const QObject* child) const;
    QList<QWidget*> sheets() const;

    QScrollBar* m_hBar = nullptr;
    QScrollBar* m_vBar = nullptr;
    QWidget* m_corner = nullptr; // covers the sheets between the two bars
    bool m_layingOut = false;
};

} // namespace vok
