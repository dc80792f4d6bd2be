#pragma once

#include "runtime/dw/dw_definition.h"

#include <QPageLayout>
#include <QRect>

namespace vok::dw {

// The paper a report is laid out on: A4, in the orientation of the print settings (1 landscape;
// 2 portrait, and 0, the printer's default, portrait too), with the print margins in layout
// units. Layout units keep their ratio to the inch on paper.
class PageGeometry {
public:
    explicit PageGeometry(const PrintSettings& settings);

    QPageLayout::Orientation orientation() const { return m_orientation; }
    // The paper and the area inside the margins, in device pixels at `dpiX` by `dpiY`.
    QRect paper(double dpiX, double dpiY) const;
    QRect printable(double dpiX, double dpiY) const;
    // Height of the area inside the margins, in layout units.
    int printableHeightUnits() const;

private:
    QPageLayout::Orientation m_orientation;
    PrintSettings m_settings;
};

} // namespace vok::dw
