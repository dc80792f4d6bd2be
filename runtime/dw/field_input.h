#pragma once

#include "runtime/decimal.h"

#include <QString>

namespace vok::dw {

// What a typed field text means for a decimal column with `places` declared places: an optional
// sign, digits and at most one point, surrounded by blanks at most; an empty text is null. More
// places than declared are rounded half away from zero.
struct FieldInput {
    enum class Status { Accepted, NotANumber, TooLarge };
    Status status = Status::Accepted;
    Decimal value; // null for an empty text
};

FieldInput read_field_input(const QString& text, int places);

} // namespace vok::dw
