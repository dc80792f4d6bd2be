#pragma once

namespace vok {

// The desktop colour scheme of the program: window and button faces take the warm neutral of the
// screen backgrounds, so a sheet wider than its background picture shows no grey seam.
void install_system_colors();

} // namespace vok
