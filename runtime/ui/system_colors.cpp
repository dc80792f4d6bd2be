#include "system_colors.h"

#include <QApplication>
#include <QPalette>

namespace vok {

void install_system_colors() {
    const QColor face(0xEE, 0xEA, 0xE0);
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Window, face);
    palette.setColor(QPalette::Button, face);
    QApplication::setPalette(palette);
}

} // namespace vok
