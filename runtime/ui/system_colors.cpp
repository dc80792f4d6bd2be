/*
 * Recolours two roles of the application-wide palette and keeps the rest.
 */
#include "system_colors.h"

#include <QApplication>
#include <QPalette>

namespace vok {

void install_system_colors(const QColor& face) {
    QPalette palette = QApplication::palette();
    // Without a colour group, this sets active, inactive and disabled alike.
    palette.setColor(QPalette::Window, face);
    palette.setColor(QPalette::Button, face);
    QApplication::setPalette(palette);
}

} // namespace vok
