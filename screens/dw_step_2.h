#pragma once

#include "runtime/dw/dw_definition.h"

namespace vok {

// The result table: the 72 results of one evaluation in one row, shown as 24 cut lines under a
// two-line header.
const dw::Definition& dw_step_2_definition();

} // namespace vok
