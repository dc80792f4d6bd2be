/*
 * Ties the names that windows are opened by to their classes, so it has to run before the first
 * open_window call.
 */
#include "registration.h"

#include "runtime/ui/window_registry.h"
#include "shell/w_login.h"
#include "shell/w_main.h"
#include "shell/w_reg.h"
#include "shell/w_start.h"

namespace vok::shell {

void register_shell() {
    register_window_class<w_start>("w_start");
    register_window_class<w_main>("w_main");
    register_window_class<w_login>("w_login");
    register_window_class<w_reg>("w_reg");
}

} // namespace vok::shell
