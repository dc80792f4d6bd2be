/*
 * Stores a factory under each class name; no window is constructed until one is opened.
 */
#include "register_windows.h"

#include "runtime/ui/window_registry.h"
#include "screens/w_step_1.h"
#include "screens/w_step_2.h"

namespace vok::screens {

void register_windows() {
    register_window_class<w_step_1>("w_step_1");
    register_window_class<w_step_2>("w_step_2");
}

} // namespace vok::screens
