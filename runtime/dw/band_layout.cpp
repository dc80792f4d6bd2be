/*
 * Places equally high detail bands one below the other, either in a single endless strip or
 * divided into pages whose tops restart at 0.
 */
#include "band_layout.h"

namespace vok::dw {

std::vector<BandPlacement> strip_layout(const Definition& definition, int rowCount) {
    std::vector<BandPlacement> placements;
    const int height = definition.detail.height;
    for (int row = 1; row <= rowCount; ++row)
        placements.push_back({row, (row - 1) * height, height});
    return placements;
}

std::vector<std::vector<BandPlacement>> page_layout(const Definition& definition, int rowCount,
                                                    int pageHeight) {
    const int bottom = pageHeight - definition.footer.height;
    const int height = definition.detail.height;
    std::vector<std::vector<BandPlacement>> pages(1);
    int top = 0;
    for (int row = 1; row <= rowCount; ++row) {
        // Without top > 0, a row taller than the page would leave an empty page before it. With
        // bottom 90 and height 40, the third row would end at 120 and moves on.
        if (top + height > bottom && top > 0) {
            pages.emplace_back();
            top = 0;
        }
        pages.back().push_back({row, top, height});
        top += height;
    }
    return pages;
}

} // namespace vok::dw
