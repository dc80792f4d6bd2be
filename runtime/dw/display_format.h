#pragma once

#include "runtime/dw/dw_value.h"

#include <string>

namespace vok::dw {

// The general format: whole numbers without grouping, a leading minus sign, decimals with their
// places but no needless trailing zeros, dates as yyyy-mm-dd, and the empty text for null.
QString format_general(const Value& value);

// A value written with a display format; "[general]" in any case, an empty format and formats
// the engine does not know all give the general format.
QString format_value(const Value& value, const std::string& format);

} // namespace vok::dw
