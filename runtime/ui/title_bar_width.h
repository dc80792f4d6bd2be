#pragma once

#include <QString>

namespace vok {

// The width a top-level window needs for the window manager to show `title` whole: the title in
// a bold face of the application font, plus room for the title bar's icon and buttons (window
// managers draw their own, often bold, title font and put up to four buttons beside it).
int title_bar_width(const QString& title);

} // namespace vok
