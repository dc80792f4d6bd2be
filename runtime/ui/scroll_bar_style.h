#pragma once

class QAbstractScrollArea;
class QScrollBar;

namespace vok {

// Gives the scroll bars of `area` a thumb that stands out from its track: the window and button
// faces of the program's colour scheme are one warm neutral, in which the thumb would vanish.
void style_scroll_bars(QAbstractScrollArea& area);
// The same for a scroll bar of its own.
void style_scroll_bar(QScrollBar& bar);

} // namespace vok
