#pragma once

#include <QPalette>

namespace vok::dw {

// The system colours of a page, on paper and in the print preview: the light scheme that reports
// are laid out for (window text black, window background white), whatever the desktop's scheme.
QPalette paper_palette();

} // namespace vok::dw
