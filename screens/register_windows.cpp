#include "register_windows.h"

#include "runtime/ui/window_registry.h"
#include "screens/w_step_1.h"

namespace vok::screens {

void register_windows() {
    register_window_class<w_step_1>("w_step_1");
}

} // namespace vok::screens
