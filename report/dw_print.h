#pragma once

#include "runtime/dw/dw_definition.h"

namespace vok {

// The printed report: heading, print date, trait block, the result table over the shared result
// columns, and the notes, all in one detail band.
const dw::Definition& dw_print_definition();

} // namespace vok
