#pragma once

class QColor;

namespace vok {

// The desktop colour scheme of the program: window and button faces take `face`, the colour the
// program gives its screen backgrounds, so a sheet wider than its background picture shows no
// seam.
void install_system_colors(const QColor& face);

} // namespace vok
