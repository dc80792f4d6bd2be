#include "switch_sheet.h"

#include "runtime/ui/window_registry.h"
#include "shell/globals.h"

namespace vok {

void switch_sheet(const QString& x) {
    Window* frame = find_window("w_main");
    if (!frame) {
        qCritical("vok: switch_sheet(%s) without the frame w_main", qPrintable(x));
        return;
    }
    Window* sheet = open_sheet(x, *frame, 0, 1);
    if (!sheet)
        return; // the new sheet did not open: the old one stays
    if (gs_winname && gs_winname != sheet)
        close_window(gs_winname.data());
    gs_winname = sheet;
}

} // namespace vok
