/*
 * Hands both definitions to the engine; asking for each one here builds it if needed.
 */
#include "register_definitions.h"

#include "runtime/dw/dw_registry.h"
#include "screens/dw_step_1.h"
#include "screens/dw_step_2.h"

namespace vok::screens {

void register_definitions() {
    dw::register_definition(dw_step_1_definition());
    dw::register_definition(dw_step_2_definition());
}

} // namespace vok::screens
