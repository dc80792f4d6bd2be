#pragma once

namespace vok::screens {

// Registers the screens' DataWindow objects dw_step_1 and dw_step_2 with the engine.
void register_definitions();

} // namespace vok::screens
