/*
 * Makes both halves of the print preview, window class and layout, known in one call.
 */
#include "registration.h"

#include "report/dw_print.h"
#include "report/w_print.h"
#include "runtime/dw/dw_registry.h"
#include "runtime/ui/window_registry.h"

namespace vok::report {

void register_report() {
    register_window_class<w_print>("w_print");
    dw::register_definition(dw_print_definition());
}

} // namespace vok::report
