/*
 * Creates a QMenuBar from a menu's visible items, with the font and colours of the menu's own
 * style.
 */
#include "menu.h"

#include "runtime/ui/control_font.h"
#include "runtime/ui/layout_units.h"

#include <QMenuBar>

#include <algorithm>

namespace vok {

Menu::~Menu() = default;

QMenuBar* Menu::createMenuBar(QWidget* parent) const {
    if (std::none_of(m_items.begin(), m_items.end(), [](const Item& item) { return item.visible; }))
        return nullptr;
    auto* bar = new QMenuBar(parent);
    // The style stores points as a positive number, while make_font reads negative sizes as
    // points, so 8 is passed as -8.
    bar->setFont(make_font({m_style.face, -m_style.textSize, m_style.weight, 0, 0, 0}));
    QPalette palette = bar->palette();
    palette.setColor(QPalette::ButtonText, color_from_number(m_style.textColor, palette));
    palette.setColor(QPalette::Button, color_from_number(m_style.backColor, palette));
    bar->setPalette(palette);
    for (const Item& item : m_items) {
        // The item's name becomes the action's object name, which identifies the action apart from
        // its displayed text.
        if (item.visible)
            bar->addAction(item.text)->setObjectName(item.name);
    }
    return bar;
}

} // namespace vok
