#pragma once

namespace vok::report {

// Registers the report's DataWindow object dw_print with the engine.
void register_definitions();

} // namespace vok::report
