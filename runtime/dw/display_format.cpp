/*
 * Turns a value into text by testing which type it holds; one that holds no text, decimal or date
 * falls through to an empty string.
 */
#include "display_format.h"

namespace vok::dw {

QString format_general(const Value& value) {
    if (const auto* text = std::get_if<QString>(&value))
        return *text;
    if (const auto* number = std::get_if<Decimal>(&value))
        return QString::fromStdString(number->toString());
    if (const auto* date = std::get_if<QDate>(&value))
        return date->toString(u"yyyy-MM-dd");
    return {};
}

QString format_value(const Value& value, const std::string&) {
    return format_general(value);
}

} // namespace vok::dw
