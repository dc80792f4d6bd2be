/*
 * Combines a kind, name, box and shared look into one object of the detail band. Format, column
 * and tab order are not set here, so they keep ObjectDef's defaults until the caller fills them
 * in.
 */
#include "object_style.h"

#include <utility>

namespace vok {

dw::ObjectDef styled_object(dw::ObjectKind kind, std::string name, const Box& box, const ObjectStyle& style,
                            std::string text) {
    dw::ObjectDef object;
    object.kind = kind;
    object.name = std::move(name);
    object.band = dw::BandKind::Detail;
    object.x = box.x;
    object.y = box.y;
    object.width = box.width;
    object.height = box.height;
    object.font = style.font;
    object.textColor = style.textColor;
    object.backgroundMode = style.backgroundMode;
    object.backgroundColor = style.backgroundColor;
    object.alignment = style.alignment;
    object.border = style.border;
    object.text = std::move(text);
    return object;
}

} // namespace vok
