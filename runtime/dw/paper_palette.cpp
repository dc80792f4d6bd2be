/*
 * Overrides six colour roles of a default palette, with the same values in all three groups, so
 * that these colours do not change when a window is inactive or disabled.
 */
#include "paper_palette.h"

namespace vok::dw {

QPalette paper_palette() {
    QPalette palette;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::WindowText, Qt::black);
        palette.setColor(group, QPalette::Text, Qt::black);
        palette.setColor(group, QPalette::Window, Qt::white);
        palette.setColor(group, QPalette::Base, Qt::white);
        palette.setColor(group, QPalette::Button, QColor(0xF0, 0xF0, 0xF0));
        palette.setColor(group, QPalette::Dark, QColor(0xAB, 0xAB, 0xAB));
    }
    return palette;
}

} // namespace vok::dw
