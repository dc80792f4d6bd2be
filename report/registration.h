#pragma once

namespace vok::report {

// Registers the report's window class w_print by name and its DataWindow object dw_print with
// the engine.
void register_report();

} // namespace vok::report
