#pragma once

#include "runtime/dw/dw_definition.h"

#include <string_view>

namespace vok::dw {

// The DataWindow objects of the application, found by name when a control's dataobject is set.
// A definition registered again under the same name replaces the earlier one.
void register_definition(const Definition& definition);
const Definition* find_definition(std::string_view name);

} // namespace vok::dw
