#include "field_input.h"

#include <string>

namespace vok::dw {
namespace {

// Adds one unit of the last digit of a sign, digits and point text, carrying to the left; a
// carry past the first digit gains a leading 1.
void add_last_place(std::string& ascii) {
    for (std::size_t i = ascii.size(); i-- > 0;) {
        char& c = ascii[i];
        if (c == '.')
            continue;
        if (c == '+' || c == '-') {
            ascii.insert(i + 1, 1, '1');
            return;
        }
        if (c != '9') {
            ++c;
            return;
        }
        c = '0';
    }
    ascii.insert(0, 1, '1');
}

} // namespace

FieldInput read_field_input(const QString& text, int places) {
    QString trimmed = text;
    while (trimmed.startsWith(u' '))
        trimmed.remove(0, 1);
    while (trimmed.endsWith(u' '))
        trimmed.chop(1);
    if (trimmed.isEmpty())
        return {FieldInput::Status::Accepted, Decimal::null()};
    std::string ascii;
    ascii.reserve(std::size_t(trimmed.size()));
    int point = -1;
    for (const QChar c : trimmed) {
        const char16_t u = c.unicode();
        const bool sign = (u == u'+' || u == u'-') && ascii.empty();
        if (u == u'.' && point < 0)
            point = int(ascii.size());
        else if (!sign && (u < u'0' || u > u'9'))
            return {FieldInput::Status::NotANumber, {}};
        ascii.push_back(char(u));
    }
    bool digit = false;
    for (const char c : ascii)
        digit = digit || (c >= '0' && c <= '9');
    if (!digit)
        return {FieldInput::Status::NotANumber, {}};
    // ".5" is read as "0.5", so that a cut before the first digit leaves a number.
    const int signLength = ascii.front() == '+' || ascii.front() == '-' ? 1 : 0;
    if (point == signLength) {
        ascii.insert(std::size_t(point), 1, '0');
        ++point;
    }
    // Halves round away from zero, so the first digit past the declared places decides alone:
    // the text is cut after the declared places, and a 5 or more there adds one unit of the
    // last place, on the digits. The parse then drops trailing zeros of the places that would
    // not fit, so every rounded value that fits is accepted.
    if (point >= 0 && int(ascii.size()) - point - 1 > places) {
        const std::size_t cut = std::size_t(point) + std::size_t(places) + 1;
        const bool roundUp = ascii[cut] >= '5';
        ascii.resize(cut);
        if (roundUp)
            add_last_place(ascii);
    }
    const std::optional<Decimal> parsed = Decimal::parse(ascii);
    if (!parsed)
        return {FieldInput::Status::TooLarge, {}};
    return {FieldInput::Status::Accepted, *parsed};
}

} // namespace vok::dw
