#include "field_input.h"

#include <string>

namespace vok::dw {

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
    // Halves round away from zero, so the first digit past the declared places decides alone:
    // the text is cut after the declared places, and a 5 or more there adds one unit of the
    // last place. The cut text fits whenever the rounded value does.
    bool roundUp = false;
    if (point >= 0 && int(ascii.size()) - point - 1 > places) {
        const std::size_t cut = std::size_t(point) + std::size_t(places) + 1;
        roundUp = ascii[cut] >= '5';
        ascii.resize(cut);
    }
    const std::optional<Decimal> parsed = Decimal::parse(ascii);
    if (!parsed)
        return {FieldInput::Status::TooLarge, {}};
    if (!roundUp)
        return {FieldInput::Status::Accepted, *parsed};
    const std::optional<Decimal> unit = Decimal::fromParts(ascii.front() == '-', places, 1);
    const std::optional<Decimal> rounded = unit ? decimal_add(*parsed, *unit) : std::nullopt;
    if (!rounded)
        return {FieldInput::Status::TooLarge, {}};
    return {FieldInput::Status::Accepted, *rounded};
}

} // namespace vok::dw
