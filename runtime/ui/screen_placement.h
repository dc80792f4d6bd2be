#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

namespace vok {

// The part of the screen that holds `window` which windows may cover: the screen less its panels
// and docks.
QRect available_area(const QWidget& window);

// Where a top-level window goes whose outer frame (caption and borders included) is `frame`: on
// each axis, inside `area` where it fits, moved in as far as it overhangs; where it is larger than
// the area, its top or left edge on the area's, so that its title bar and left edge stay on the
// screen. The top-left corner of the outer frame.
QPoint inside_area(const QRect& frame, const QRect& area);
// An outer frame of `size` centred on `area`, then kept inside it.
QPoint centred_in_area(QSize size, const QRect& area);

// Keeps a top-level widget (a dialog, which places itself over the window it belongs to) on the
// available area of its screen: once it shows with its frame, it is moved inside where it
// overhangs.
void keep_on_screen(QWidget& window);

} // namespace vok
