#pragma once

#include "runtime/dw/dw_definition.h"

namespace vok {

// The trait entry form: one row of the ten traits a .. j, each a field with its label.
const dw::Definition& dw_step_1_definition();

} // namespace vok
