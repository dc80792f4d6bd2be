#include "title_bar_width.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>

namespace vok {

int title_bar_width(const QString& title) {
    QFont font = QApplication::font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    // The window icon and minimise, maximise and close buttons, each about a line high and square,
    // with the gaps and the frame around them.
    const int button = metrics.height() + 8;
    const int buttons = 4 * button + 2 * metrics.height();
    return metrics.horizontalAdvance(title) + buttons;
}

} // namespace vok
