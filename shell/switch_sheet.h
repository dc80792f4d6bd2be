#pragma once

#include <QString>

namespace vok {

// The sheet switch: opens the window class `x` as the sheet of the frame w_main (its open event
// runs while the old sheet is still open), then closes the sheet held in gs_winname if that is
// another window, then keeps the new sheet in gs_winname. The calling script goes on after its
// own sheet has closed; it must not touch that sheet any more.
void switch_sheet(const QString& x);

} // namespace vok
