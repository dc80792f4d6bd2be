#pragma once

#include "runtime/dw/view_frame.h"

#include <QSize>

class QPainter;

namespace vok::dw {

class DwData;
class DwRenderer;

// The print preview: the pages one below the other on a grey backdrop, at the preview zoom.
class PreviewView {
public:
    PreviewView(const DwData& data, DwRenderer& renderer) : m_data(data), m_renderer(renderer) {}

    QSize contentSize(const ViewFrame& frame) const;
    // The largest scroll bar values; none across when the page is centred (no horizontal bar).
    QSize scrollRange(const ViewFrame& frame) const;
    void paint(QPainter& painter, const ViewFrame& frame) const;

private:
    const DwData& m_data;
    DwRenderer& m_renderer;
};

} // namespace vok::dw
