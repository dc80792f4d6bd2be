/*
 * Stacks the report's pages in a column and draws those that meet the viewport. Zoom is applied by
 * scaling the dpi, so paper, margins and content grow together while page breaks, computed in
 * layout units, stay put. contentSize and paint each work out the page positions, so a change to
 * the gap or the paper must be made in both; scrollRange builds on contentSize.
 */
#include "preview_view.h"

#include "runtime/dw/band_layout.h"
#include "runtime/dw/dw_data.h"
#include "runtime/dw/dw_renderer.h"
#include "runtime/dw/page_geometry.h"
#include "runtime/dw/paper_palette.h"

#include <QPainter>

#include <algorithm>

namespace vok::dw {
namespace {

constexpr int kPageGap = 12; // pixels of grey around each page

QColor backdrop() {
    return QColor(128, 128, 128);
}

double zoom(const Definition& definition) {
    // The zoom is a percentage: 75 gives 0.75, which turns 96 dpi into 72.
    return definition.print.previewZoom / 100.0;
}

} // namespace

QSize PreviewView::contentSize(const ViewFrame& frame) const {
    const Definition* definition = m_data.definition();
    if (!definition)
        return {};
    const PageGeometry geometry(definition->print);
    const QRect paper = geometry.paper(frame.dpiX * zoom(*definition), frame.dpiY * zoom(*definition));
    const int pages =
        int(page_layout(*definition, m_data.rowcount(), geometry.printableHeightUnits()).size());
    // Each page has a gap above it and the last one also a gap below: three pages 1000 pixels high
    // give 3 * 1012 + 12 = 3048.
    return {paper.width() + 2 * kPageGap, pages * (paper.height() + kPageGap) + kPageGap};
}

QSize PreviewView::scrollRange(const ViewFrame& frame) const {
    const QSize content = contentSize(frame);
    return {frame.hScrollBar ? std::max(0, content.width() - frame.viewport.width()) : 0,
            std::max(0, content.height() - frame.viewport.height())};
}

void PreviewView::paint(QPainter& painter, const ViewFrame& frame) const {
    const QRect view(QPoint(), frame.viewport);
    painter.fillRect(view, backdrop());
    const Definition* definition = m_data.definition();
    if (!definition)
        return;
    RenderOptions options;
    options.dpiX = frame.dpiX * zoom(*definition);
    options.dpiY = frame.dpiY * zoom(*definition);
    options.palette = paper_palette();
    options.cachedTexts = true;
    const PageGeometry geometry(definition->print);
    const QRect paper = geometry.paper(options.dpiX, options.dpiY);
    const QRect area = geometry.printable(options.dpiX, options.dpiY);
    options.bandWidth = area.width();
    const auto pages = page_layout(*definition, m_data.rowcount(), geometry.printableHeightUnits());
    QPoint top(kPageGap - frame.scroll.x(), kPageGap - frame.scroll.y());
    // Without a horizontal scroll bar a page wider than the control is centred too, so that
    // both paper edges are trimmed alike and the printable area stays in view.
    if (paper.width() + 2 * kPageGap < view.width() || !frame.hScrollBar)
        top.setX((view.width() - paper.width()) / 2);
    for (const auto& page : pages) {
        const QRect sheet = paper.translated(top);
        if (sheet.intersects(view)) {
            // The shadow goes first, so that the sheet covers all but a strip of 3 pixels at the
            // right and bottom.
            painter.fillRect(sheet.translated(3, 3), QColor(64, 64, 64));
            painter.fillRect(sheet, Qt::white);
            painter.save();
            // The clip lies between save and restore, as it would otherwise cut off the next
            // page's shadow and sheet.
            painter.setClipRect(area.translated(top));
            m_renderer.draw(painter, *definition, m_data.rows(), page, area.translated(top).topLeft(),
                            options);
            painter.restore();
        }
        // Skipped pages advance the position too, or later ones would move up.
        top.ry() += paper.height() + kPageGap;
    }
}

} // namespace vok::dw
