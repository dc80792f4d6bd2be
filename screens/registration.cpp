/*
 * Registers both window classes and both DataWindow definitions in one call, to be made before a
 * window is opened by name.
 */
#include "registration.h"

#include "runtime/dw/dw_registry.h"
#include "runtime/ui/window_registry.h"
#include "screens/dw_step_1.h"
#include "screens/dw_step_2.h"
#include "screens/w_step_1.h"
#include "screens/w_step_2.h"

namespace vok::screens {

void register_screens() {
    register_window_class<w_step_1>("w_step_1");
    register_window_class<w_step_2>("w_step_2");
    dw::register_definition(dw_step_1_definition());
    dw::register_definition(dw_step_2_definition());
}

} // namespace vok::screens
