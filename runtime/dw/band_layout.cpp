#include "band_layout.h"

namespace vok::dw {

const BandDef& band_of(const Definition& definition, BandKind kind) {
    switch (kind) {
    case BandKind::Header:
        return definition.header;
    case BandKind::Summary:
        return definition.summary;
    case BandKind::Footer:
        return definition.footer;
    case BandKind::Detail:
        break;
    }
    return definition.detail;
}

std::vector<BandPlacement> strip_layout(const Definition& definition, int rowCount) {
    std::vector<BandPlacement> placements;
    int top = 0;
    const auto place = [&](BandKind kind, int row) {
        const int height = band_of(definition, kind).height;
        placements.push_back({kind, row, top, height});
        top += height;
    };
    place(BandKind::Header, 0);
    for (int row = 1; row <= rowCount; ++row)
        place(BandKind::Detail, row);
    place(BandKind::Summary, 0);
    place(BandKind::Footer, 0);
    return placements;
}

std::vector<std::vector<BandPlacement>> page_layout(const Definition& definition, int rowCount,
                                                    int pageHeight) {
    const int header = definition.header.height;
    const int footer = definition.footer.height;
    std::vector<std::vector<BandPlacement>> pages;
    int top = 0;
    const auto newPage = [&] {
        if (!pages.empty())
            pages.back().push_back({BandKind::Footer, 0, pageHeight - footer, footer});
        pages.emplace_back();
        pages.back().push_back({BandKind::Header, 0, 0, header});
        top = header;
    };
    const auto place = [&](BandKind kind, int row) {
        const int height = band_of(definition, kind).height;
        if (top + height > pageHeight - footer && top > header)
            newPage();
        pages.back().push_back({kind, row, top, height});
        top += height;
    };
    newPage();
    for (int row = 1; row <= rowCount; ++row)
        place(BandKind::Detail, row);
    place(BandKind::Summary, 0);
    pages.back().push_back({BandKind::Footer, 0, pageHeight - footer, footer});
    return pages;
}

} // namespace vok::dw
