#pragma once

#include "runtime/dw/dw_definition.h"

#include <vector>

namespace vok::dw {

// Where a row's detail band stands, in layout units from the top of the screen strip or of the
// page's printable area.
struct BandPlacement {
    int row = 0; // 1-based
    int top = 0;
    int height = 0;
};

// On screen: the rows one below the other.
std::vector<BandPlacement> strip_layout(const Definition& definition, int rowCount);

// On paper: the rows fill each page down to the footer band's height above its bottom. A row
// taller than a page gets a page of its own and is cut at its end. One page at least.
std::vector<std::vector<BandPlacement>> page_layout(const Definition& definition, int rowCount,
                                                    int pageHeight);

} // namespace vok::dw
