/*
 * Builds a QFont from a FontSpec by the same steps and conventions as make_font.
 */
#include "font_spec.h"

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

QFont font_from_spec(const FontSpec& spec) {
    install_font_substitutions();
    QFont font(spec.face);
    if (spec.textSize < 0)
        font.setPointSize(-spec.textSize);
    else if (spec.textSize > 0)
        font.setPixelSize(spec.textSize);
    // A weight of 0 becomes 100 and one of 1000 becomes 900.
    font.setWeight(QFont::Weight(std::clamp(spec.weight, 100, 900)));
    font.setFixedPitch(spec.pitch == 1);
    // The hint guides Qt's choice when the face is not available; a family outside 1 to 5 states
    // no preference.
    font.setStyleHint(style_hint(spec.family));
    return font;
}

} // namespace vok
