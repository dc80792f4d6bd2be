#pragma once

namespace vok::screens {

// Registers the screens' window classes by name.
void register_windows();

} // namespace vok::screens
