#pragma once

#include <QFont>
#include <QString>

namespace vok {

// A control's font as the designs give it. textSize below zero is in points, above zero in
// pixels; pitch 1 fixed, 2 variable; family 1 roman, 2 swiss, 3 modern, 4 script, 5 decorative.
// The character set is kept for completeness: Qt picks glyphs by the text itself.
struct ControlFont {
    QString face;
    int textSize = -10;
    int weight = 400;
    int charSet = 0;
    int pitch = 0;
    int family = 0;
};

QFont make_font(const ControlFont& design);

} // namespace vok
