#pragma once

namespace vok::report {

// Registers the report's window class w_print by name.
void register_windows();

} // namespace vok::report
