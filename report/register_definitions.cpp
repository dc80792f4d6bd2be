/*
 * Builds the print layout if needed and enters it in the registry.
 */
#include "register_definitions.h"

#include "report/dw_print.h"
#include "runtime/dw/dw_registry.h"

namespace vok::report {

void register_definitions() {
    dw::register_definition(dw_print_definition());
}

} // namespace vok::report
