#pragma once

namespace vok::shell {

// Registers the shell's window classes by name: w_start, w_main, w_login, w_reg.
void register_shell();

} // namespace vok::shell
