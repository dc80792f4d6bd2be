/*
 * Builds a QFont from a ControlFont, registering the face substitutions before the face is named.
 */
#include "control_font.h"

#include "runtime/ui/font_substitutions.h"

#include <algorithm>

namespace vok {
namespace {

QFont::StyleHint style_hint(int family) {
    switch (family) {
    case 1:
        return QFont::Serif;
    case 2:
        return QFont::SansSerif;
    case 3:
        return QFont::TypeWriter;
    case 4:
        return QFont::Cursive;
    case 5:
        return QFont::Decorative;
    default:
        return QFont::AnyStyle;
    }
}

} // namespace

QFont make_font(const ControlFont& design) {
    install_font_substitutions();
    QFont font(design.face);
    // The sign picks the unit: -10 gives 10 points, 12 gives 12 pixels. Zero calls neither setter,
    // as Qt accepts only sizes above zero, and keeps the default size.
    if (design.textSize < 0)
        font.setPointSize(-design.textSize);
    else if (design.textSize > 0)
        font.setPixelSize(design.textSize);
    font.setWeight(QFont::Weight(std::clamp(design.weight, 100, 900)));
    font.setFixedPitch(design.pitch == 1);
    font.setStyleHint(style_hint(design.family));
    return font;
}

} // namespace vok
