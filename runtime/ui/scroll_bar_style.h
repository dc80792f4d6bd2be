#pragma once

class QAbstractScrollArea;

namespace vok {

// Gives the scroll bars of `area` a thumb that stands out from its track: the window and button
// faces of the program's colour scheme are one warm neutral, in which the thumb would vanish.
void style_scroll_bars(QAbstractScrollArea& area);

} // namespace vok
