#pragma once

namespace vok::screens {

// Registers the screens' window classes (w_step_1, w_step_2) by name and their DataWindow
// objects (dw_step_1, dw_step_2) with the engine.
void register_screens();

} // namespace vok::screens
