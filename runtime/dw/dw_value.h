#pragma once

#include "runtime/decimal.h"

#include <QDate>
#include <QString>

#include <variant>

namespace vok::dw {

// A value of the report engine: null, a string, a decimal or a date.
using Value = std::variant<std::monostate, QString, Decimal, QDate>;

} // namespace vok::dw
