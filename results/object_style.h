#pragma once

#include "runtime/dw/dw_definition.h"

#include <string>

namespace vok {

// Colour numbers the definitions use.
inline constexpr long kColorWindowText = 33554432;
inline constexpr long kColorTransparent = 536870912;
inline constexpr long kColorWindowBackground = 1073741824;
inline constexpr long kColorLabel = 33022547; // red 83, green 226, blue 247 in its low bytes
inline constexpr long kColorWhite = 16777215;

// Values of ObjectDef's background mode, alignment and border.
inline constexpr int kFilled = dw::kFilledMode;
inline constexpr int kNotFilled = dw::kTransparentMode;
using dw::kAlignCenter;
using dw::kAlignLeft;
using dw::kAlignRight;
using dw::kBoxBorder;
using dw::kNoBorder;

// A box in layout units: top left corner and size.
struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The look that a group of DataWindow objects shares: font, colours, alignment and frame.
struct ObjectStyle {
    dw::FontDef font;
    long textColor = kColorWindowText;
    int backgroundMode = kNotFilled;
    long backgroundColor = kColorTransparent;
    int alignment = kAlignLeft;
    int border = kNoBorder;
};

// One object of the detail band with the given look; text is the text, expression or file name.
dw::ObjectDef styled_object(dw::ObjectKind kind, std::string name, const Box& box, const ObjectStyle& style,
                            std::string text = {});

} // namespace vok
