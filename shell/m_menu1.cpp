/*
 * Builds the frame's menu from one constant style, given both to the menu and to its single item.
 */
#include "m_menu1.h"

namespace vok {
namespace {

const MenuStyle kStyle{
    .textColor = 134217735,
    .backColor = 134217732,
    .highlightColor = 134217741,
    .textSize = 8,
    .weight = 400,
    .face = QStringLiteral("Tahoma"),
    .titleBackColor = 134217730,
    .bitmapBackColor = 12632256,
    .menuBitmaps = true,
    .titleGradient = true,
    .toolbarTextColor = 134217746,
    .toolbarBackColor = 67108864,
    .toolbarHighlightColor = 134217741,
    .toolbarGradient = true,
    .bitmapGradient = true,
};

} // namespace

m_menu1::m_menu1() {
    setStyle(kStyle);
    // Created with visible false, so the item is hidden from the start and not switched off later.
    addItem({.name = "m_menu", .text = "menu", .visible = false, .style = kStyle});
}

} // namespace vok
