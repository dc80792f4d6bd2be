/*
 * Registers replacement fonts with Qt from a fixed table, once per process.
 */
#include "font_substitutions.h"

#include <QFont>
#include <QString>

namespace vok {

void install_font_substitutions() {
    struct Substitution {
        const char16_t* face;
        const char16_t* font;
    };
    static constexpr Substitution kSubstitutions[] = {
        {u"맑은 고딕", u"NanumGothic"},
        {u"돋움체", u"NanumGothicCoding"},
        {u"Tahoma", u"DejaVu Sans"},
    };
    // The font builders call this function for each font they make, so the flag lets later calls
    // return at once.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    for (const Substitution& s : kSubstitutions)
        QFont::insertSubstitution(QString::fromUtf16(s.face), QString::fromUtf16(s.font));
}

} // namespace vok
