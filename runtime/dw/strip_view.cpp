/*
 * Measures and paints the report as one continuous strip and finds the editable field under a
 * point. Viewport positions are strip positions minus frame.scroll. Painting and cellRect both
 * take their resolution and band width from options, which keeps hit tests in line with what is
 * drawn. contentSize, fieldAt and paint cope with a missing definition, but cellRect and
 * detailPlacement need one.
 */
#include "strip_view.h"

#include "runtime/dw/band_layout.h"
#include "runtime/dw/dw_data.h"
#include "runtime/ui/layout_units.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace vok::dw {

RenderOptions StripView::options(const ViewFrame& frame) const {
    RenderOptions options;
    options.dpiX = frame.dpiX;
    options.dpiY = frame.dpiY;
    options.palette = frame.palette;
    if (const Definition* definition = m_data.definition())
        options.bandWidth =
            std::max(frame.viewport.width(),
                     int(std::lround(units_to_pixels_x(DwRenderer::contentWidth(*definition), frame.dpiX))));
    options.skipRow = frame.skipRow;
    options.skipObject = frame.skipObject;
    options.cachedTexts = true;
    return options;
}

BandPlacement StripView::detailPlacement(int row) const {
    const int height = m_data.definition()->detail.height;
    // The offset is the height of the rows before this one, in layout units: row 3 at height 80
    // starts at 160.
    return {row, (row - 1) * height, height};
}

QRect StripView::cellRect(int row, int object, const ViewFrame& frame) const {
    const ObjectDef& field = m_data.definition()->objects[std::size_t(object)];
    return DwRenderer::objectRect(field, detailPlacement(row), options(frame)).translated(-frame.scroll);
}

TabOrder::Stop StripView::fieldAt(QPoint at, const TabOrder& tabOrder, const ViewFrame& frame) const {
    const Definition* definition = m_data.definition();
    if (!definition)
        return {};
    for (int row = 1; row <= m_data.rowcount(); ++row) {
        for (std::size_t i = 0; i < definition->objects.size(); ++i) {
            // editable is tested first, which spares working out boxes for other objects. Where
            // editable fields overlap, the one earlier in the definition wins.
            if (tabOrder.editable(int(i)) && cellRect(row, int(i), frame).contains(at))
                return {row, int(i)};
        }
    }
    return {};
}

QSize StripView::contentSize(const ViewFrame& frame) const {
    const Definition* definition = m_data.definition();
    if (!definition)
        return {};
    int height = 0;
    // Heights are summed in layout units and converted once, so rounding errors do not add up over
    // the bands.
    for (const BandPlacement& band : strip_layout(*definition, m_data.rowcount()))
        height += band.height;
    return units_to_pixels(0, 0, DwRenderer::contentWidth(*definition), height, frame.dpiX, frame.dpiY)
        .size();
}

QSize StripView::scrollRange(const ViewFrame& frame) const {
    const QSize content = contentSize(frame);
    // Content smaller than the viewport gives 0, not a negative range.
    return {std::max(0, content.width() - frame.viewport.width()),
            std::max(0, content.height() - frame.viewport.height())};
}

void StripView::paint(QPainter& painter, const ViewFrame& frame) const {
    const Definition* definition = m_data.definition();
    const QRect area(QPoint(), frame.viewport);
    if (!definition) {
        painter.fillRect(area, frame.palette.color(QPalette::Base));
        return;
    }
    painter.fillRect(area, color_from_number(definition->color, frame.palette));
    m_renderer.draw(painter, *definition, m_data.rows(), strip_layout(*definition, m_data.rowcount()),
                    -frame.scroll, options(frame));
}

} // namespace vok::dw
