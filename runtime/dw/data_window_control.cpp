/*
 * A scrollable widget that shows the rows of a data object and lets them be edited. Changes in
 * m_data arrive as signals that refresh the scroll ranges or repaint the viewport. Painting and
 * range calculation both go through viewFrame(), a snapshot of the widget's state, and through
 * either the preview or the strip view, chosen by previewMode(). Editing is delegated to
 * m_editing, which shares the data, renderer and strip and must be told when the definition
 * changes or the contents move.
 */
#include "data_window_control.h"

#include "runtime/dw/field_editing.h"
#include "runtime/dw/report_printer.h"
#include "runtime/ui/layout_units.h"
#include "runtime/ui/scroll_bar_style.h"

#include <QPainter>
#include <QScrollBar>

namespace vok::dw {

// The callback leads to viewFrame(), which dereferences m_editing, so it must not be run before
// this initializer has stored the pointer.
DataWindowControl::DataWindowControl(QWidget* parent)
    : QAbstractScrollArea(parent),
      m_editing(new FieldEditing(*this, m_data, m_renderer, m_strip, [this] { return viewFrame(); })) {
    connect(m_editing, &FieldEditing::keyDown, this, &DataWindowControl::dwKeyDown);
    connect(&m_data, &DwData::rowsChanged, this, [this] {
        updateScrollBars();
        viewport()->update();
    });
    connect(&m_data, &DwData::cellChanged, viewport(), qOverload<>(&QWidget::update));
    connect(&m_data, &DwData::definitionChanged, this, &DataWindowControl::definitionChanged);
    setFocusPolicy(Qt::StrongFocus);
    // Each view paints all of the viewport; Qt need not clear it first.
    viewport()->setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // These setters push the initial values into the Qt widget. The scroll bar ones also recompute
    // the ranges, which needs m_editing in place.
    setborder(m_border);
    setlivescroll(m_liveScroll);
    sethscrollbar(false);
    setvscrollbar(false);
    style_scroll_bars(*this);
}

DataWindowControl::~DataWindowControl() {
    // The editing goes with the Qt children, after the data: it stops looking now.
    m_editing->detach();
    // m_data is destroyed after this body while the Qt base still exists; without the disconnects
    // a late signal could run a handler on a half-destroyed control.
    disconnect(&m_data, nullptr, this, nullptr);
    disconnect(&m_data, nullptr, viewport(), nullptr);
}

void DataWindowControl::setdataobject(const QString& name) {
    // The edit has to end while the old definition and rows are still there; the renderer and data
    // are replaced after that.
    m_editing->endEdit();
    m_renderer = DwRenderer();
    m_data.setdataobject(name);
    m_editing->definitionLoaded();
    definitionChanged();
}

int DataWindowControl::accepttext() {
    return m_editing->accepttext();
}

int DataWindowControl::getcolumn() const {
    return m_editing->getcolumn();
}

int DataWindowControl::setcolumn(int column) {
    return m_editing->setcolumn(column);
}

int DataWindowControl::print(bool canceldialog) {
    const Definition* definition = m_data.definition();
    if (!definition)
        return -1;
    return print_report(*definition, m_data.sharedRows(), canceldialog, this);
}

int DataWindowControl::setredraw(bool redraw) {
    // Qt ignores paint requests while updates are disabled, so switching them back on asks for a
    // repaint to show what changed meanwhile.
    setUpdatesEnabled(redraw);
    if (redraw)
        viewport()->update();
    return 1;
}

// --- properties ----------------------------------------------------------------------------

void DataWindowControl::setborder(bool border) {
    m_border = border;
    setborderstyle(m_borderStyle);
}

void DataWindowControl::setborderstyle(int style) {
    // The style is stored even while the border is off, so that setborder(true) can bring it back.
    // Values other than 1, 2, 5 and 6 give no frame.
    m_borderStyle = style;
    if (!m_border) {
        setFrameStyle(QFrame::NoFrame);
        return;
    }
    switch (style) {
    case 5:
        setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        break;
    case 6:
        setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
        break;
    case 1:
        setFrameStyle(QFrame::Box | QFrame::Raised);
        break;
    case 2:
        setFrameStyle(QFrame::Box | QFrame::Plain);
        break;
    default:
        setFrameStyle(QFrame::NoFrame);
        break;
    }
}

void DataWindowControl::setlivescroll(bool live) {
    // Without tracking, a dragged slider changes the bar's value only on release, so the contents
    // stay still until then.
    m_liveScroll = live;
    horizontalScrollBar()->setTracking(live);
    verticalScrollBar()->setTracking(live);
}

void DataWindowControl::sethscrollbar(bool on) {
    m_hScrollBar = on;
    setHorizontalScrollBarPolicy(on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    // viewFrame() passes the horizontal flag to the range calculation, so the ranges are computed
    // again once it is stored.
    updateScrollBars();
}

void DataWindowControl::setvscrollbar(bool on) {
    m_vScrollBar = on;
    setVerticalScrollBarPolicy(on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    updateScrollBars();
}

// --- the views -----------------------------------------------------------------------------

bool DataWindowControl::previewMode() const {
    // Without a definition this is false, so the strip view has to cope with that case.
    const Definition* definition = m_data.definition();
    return definition && definition->print.preview;
}

ViewFrame DataWindowControl::viewFrame() const {
    ViewFrame frame;
    frame.viewport = viewport()->size();
    frame.scroll = {horizontalScrollBar()->value(), verticalScrollBar()->value()};
    frame.dpiX = screen_dpi_x();
    frame.dpiY = screen_dpi_y();
    frame.palette = palette();
    frame.hScrollBar = m_hScrollBar;
    // The cell being edited goes along as the one to skip, so the frame must be taken afresh after
    // the edit moves.
    const TabOrder::Stop edited = m_editing->editedCell();
    frame.skipRow = edited.row;
    frame.skipObject = edited.object;
    return frame;
}

void DataWindowControl::definitionChanged() {
    m_editing->definitionChanged();
    updateScrollBars();
    viewport()->update();
}

void DataWindowControl::updateScrollBars() {
    const ViewFrame frame = viewFrame();
    const QSize range = previewMode() ? m_preview.scrollRange(frame) : m_strip.scrollRange(frame);
    // Qt clamps the current value into the new range, so a shrinking range can itself scroll and
    // reach scrollContentsBy().
    horizontalScrollBar()->setRange(0, range.width());
    horizontalScrollBar()->setPageStep(frame.viewport.width());
    horizontalScrollBar()->setSingleStep(16);
    verticalScrollBar()->setRange(0, range.height());
    verticalScrollBar()->setPageStep(frame.viewport.height());
    verticalScrollBar()->setSingleStep(22);
}

void DataWindowControl::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
    // The editor is placed after the ranges are updated, since clamping may have changed the
    // scroll position it depends on.
    m_editing->placeEditor();
}

void DataWindowControl::scrollContentsBy(int, int) {
    // The deltas are ignored because the views paint from the absolute scroll values; the editor
    // is moved along and the whole viewport repainted.
    m_editing->placeEditor();
    viewport()->update();
}

void DataWindowControl::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    if (previewMode())
        m_preview.paint(painter, viewFrame());
    else
        m_strip.paint(painter, viewFrame());
}

} // namespace vok::dw
