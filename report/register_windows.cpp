/*
 * Ties the name "w_print" to its class in the window registry.
 */
#include "register_windows.h"

#include "report/w_print.h"
#include "runtime/ui/window_registry.h"

namespace vok::report {

void register_windows() {
    register_window_class<w_print>("w_print");
}

} // namespace vok::report
