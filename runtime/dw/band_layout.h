#pragma once

#include "runtime/dw/dw_definition.h"

#include <vector>

namespace vok::dw {

// Where a band stands, in layout units from the top of the screen strip or of the page's
// printable area. The detail band stands once for each row.
struct BandPlacement {
    BandKind band = BandKind::Detail;
    int row = 0; // 1-based for the detail band, 0 for the others
    int top = 0;
    int height = 0;
};

const BandDef& band_of(const Definition& definition, BandKind kind);

// On screen: header, the rows, summary and footer one below the other.
std::vector<BandPlacement> strip_layout(const Definition& definition, int rowCount);

// On paper: each page has the header at its top and the footer at its bottom; the rows fill the
// space between, and the summary follows the last row. A band taller than a page gets a page
// of its own and is cut at its end.
std::vector<std::vector<BandPlacement>> page_layout(const Definition& definition, int rowCount,
                                                    int pageHeight);

} // namespace vok::dw
