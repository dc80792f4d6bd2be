#pragma once

#include "runtime/dw/dw_renderer.h"
#include "runtime/dw/tab_order.h"
#include "runtime/dw/view_frame.h"

#include <QRect>
#include <QSize>

class QPainter;

namespace vok::dw {

class DwData;

// The control's normal view: the bands one below the other in a strip as wide as the objects.
class StripView {
public:
    StripView(const DwData& data, DwRenderer& renderer) : m_data(data), m_renderer(renderer) {}

    QSize contentSize(const ViewFrame& frame) const;
    // The largest scroll bar values across and down.
    QSize scrollRange(const ViewFrame& frame) const;
    void paint(QPainter& painter, const ViewFrame& frame) const;

    RenderOptions options(const ViewFrame& frame) const;
    // The box of an object in a row, in viewport pixels.
    QRect cellRect(int row, int object, const ViewFrame& frame) const;
    // The editable field under a viewport point; object -1 when there is none.
    TabOrder::Stop fieldAt(QPoint at, const TabOrder& tabOrder, const ViewFrame& frame) const;

private:
    BandPlacement detailPlacement(int row) const;

    const DwData& m_data;
    DwRenderer& m_renderer;
};

} // namespace vok::dw
