#pragma once

#include <QPalette>
#include <QPoint>
#include <QSize>

namespace vok::dw {

// What a view of the control needs of the widget it draws on.
struct ViewFrame {
    QSize viewport;
    QPoint scroll; // the scroll bars' values
    double dpiX = 96.0;
    double dpiY = 96.0;
    QPalette palette;
    bool hScrollBar = false;
    // The cell under the field editor, which the view leaves empty.
    int skipRow = 0;
    int skipObject = -1;
};

} // namespace vok::dw
