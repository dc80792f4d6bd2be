/*
 * Computes A4 page rectangles and the usable page height from a copy of the print settings. Pixel
 * sizes follow the resolution passed in, while the height for page breaks stays in layout units,
 * independent of device and zoom.
 */
#include "page_geometry.h"

#include "runtime/ui/layout_units.h"

#include <QPageSize>

#include <cmath>

namespace vok::dw {
namespace {

constexpr int kLandscape = 1;

QSizeF paperInches(QPageLayout::Orientation orientation) {
    const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Inch);
    return orientation == QPageLayout::Landscape ? a4.transposed() : a4;
}

} // namespace

PageGeometry::PageGeometry(const PrintSettings& settings)
    : m_orientation(settings.orientation == kLandscape ? QPageLayout::Landscape : QPageLayout::Portrait),
      m_settings(settings) {}

QRect PageGeometry::paper(double dpiX, double dpiY) const {
    const QSizeF inches = paperInches(m_orientation);
    return QRect(0, 0, int(std::lround(inches.width() * dpiX)), int(std::lround(inches.height() * dpiY)));
}

QRect PageGeometry::printable(double dpiX, double dpiY) const {
    const QRect page = paper(dpiX, dpiY);
    const int left = int(std::lround(units_to_pixels_x(m_settings.marginLeft, dpiX)));
    const int right = int(std::lround(units_to_pixels_x(m_settings.marginRight, dpiX)));
    const int top = int(std::lround(units_to_pixels_y(m_settings.marginTop, dpiY)));
    const int bottom = int(std::lround(units_to_pixels_y(m_settings.marginBottom, dpiY)));
    // adjusted adds to each edge, so right and bottom are negated to move inwards.
    return page.adjusted(left, top, -right, -bottom);
}

int PageGeometry::printableHeightUnits() const {
    const double inches = paperInches(m_orientation).height();
    // There are 96 * 4 = 384 units to the inch: portrait, about 11.69 inches, gives 4488 before
    // the margins. Rounding down keeps the height within the paper.
    return int(std::floor(inches * 96.0 * 4.0)) - m_settings.marginTop - m_settings.marginBottom;
}

} // namespace vok::dw
