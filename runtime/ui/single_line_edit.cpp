/*
 * Carries the design properties over to QLineEdit's own frame, echo mode, font, palette and length
 * settings.
 */
#include "single_line_edit.h"

#include "runtime/ui/layout_units.h"

#include <limits>

namespace vok {

SingleLineEdit::SingleLineEdit() {
    setFrame(true);
    // Lifts QLineEdit's default cap of 32767 characters.
    setlimit(0);
}

void SingleLineEdit::setpassword(bool on) {
    setEchoMode(on ? QLineEdit::Password : QLineEdit::Normal);
}

void SingleLineEdit::setControlFont(const ControlFont& design) {
    setFont(make_font(design));
}

void SingleLineEdit::settextcolor(long color) {
    QPalette p = palette();
    p.setColor(QPalette::Text, color_from_number(color, p));
    setPalette(p);
}

void SingleLineEdit::setborder(bool on) {
    setFrame(on);
}

void SingleLineEdit::setlimit(int limit) {
    // Zero or less becomes the largest int, as a maximum length of 0 would take no text.
    setMaxLength(limit > 0 ? limit : std::numeric_limits<int>::max());
}

} // namespace vok
