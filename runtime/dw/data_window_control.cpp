#include "data_window_control.h"

#include "runtime/dw/dw_registry.h"
#include "runtime/dw/field_editor.h"
#include "runtime/dw/field_input.h"
#include "runtime/dw/modify_command.h"
#include "runtime/dw/page_geometry.h"
#include "runtime/dw/paper_palette.h"
#include "runtime/dw/report_printer.h"
#include "runtime/input/virtual_key.h"
#include "runtime/ui/layout_units.h"
#include "runtime/ui/message_box.h"
#include "runtime/ui/scroll_bar_style.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace vok::dw {
namespace {

constexpr int kPageGap = 12; // pixels of grey around each page of the preview

QColor previewBackdrop() {
    return QColor(128, 128, 128);
}

} // namespace

DataWindowControl::DataWindowControl(QWidget* parent) : QAbstractScrollArea(parent) {
    m_editor = new FieldEditor(
        viewport(), [this](QKeyEvent* e) { return handleKey(e); },
        [this](Qt::FocusReason reason) { editorFocusOut(reason); });
    m_editor->hide();
    connect(m_editor, &QLineEdit::textEdited, this, [this] { m_editDirty = true; });
    setFocusPolicy(Qt::StrongFocus);
    setBorder(m_border);
    setLiveScroll(m_liveScroll);
    setHScrollBar(false);
    setVScrollBar(false);
    style_scroll_bars(*this);
}

DataWindowControl::~DataWindowControl() {
    endSharing();
}

// --- definition and rows -------------------------------------------------------------------

void DataWindowControl::setDataObject(const QString& name) {
    endEdit();
    endSharing();
    m_dataobject = name;
    const Definition* found = find_definition(name.toStdString());
    if (found)
        m_definition = *found;
    else
        m_definition.reset();
    m_tabOrder = m_definition ? TabOrder(*m_definition) : TabOrder();
    m_currentObject = m_tabOrder.first();
    m_renderer = DwRenderer();
    useOwnBuffer();
    definitionChanged();
}

int DataWindowControl::settransobject(Transaction& transaction) {
    m_transaction = &transaction;
    return 1;
}

int DataWindowControl::reset() {
    if (!m_buffer)
        return -1;
    m_buffer->reset();
    return 1;
}

int DataWindowControl::insertrow(int row) {
    return m_buffer ? m_buffer->insertRow(row) : -1;
}

int DataWindowControl::rowcount() const {
    return m_buffer ? m_buffer->rowCount() : 0;
}

int DataWindowControl::columnIndex(const QString& column) const {
    return m_buffer ? m_buffer->columnIndex(column.toStdString()) : -1;
}

int DataWindowControl::setitem(int row, const QString& column, const Decimal& value) {
    const int index = columnIndex(column);
    return index >= 0 && m_buffer->setItem(row, index, value) ? 1 : -1;
}

Decimal DataWindowControl::getitemdecimal(int row, const QString& column) const {
    const int index = columnIndex(column);
    return index >= 0 ? m_buffer->item(row, index) : Decimal::null();
}

// --- sharing -------------------------------------------------------------------------------

int DataWindowControl::sharedata(DataWindowControl& target) {
    if (&target == this || &target == m_primary || !m_definition || !target.m_definition ||
        !same_columns(m_definition->columns, target.m_definition->columns))
        return -1;
    DataWindowControl* primary = sharePrimary();
    target.endSharing();
    target.m_primary = primary;
    primary->m_secondaries.emplace_back(&target);
    target.useBuffer(primary->m_buffer);
    return 1;
}

DataWindowControl* DataWindowControl::sharePrimary() {
    return m_primary ? m_primary.data() : this;
}

void DataWindowControl::endSharing() {
    if (m_primary) {
        auto& list = m_primary->m_secondaries;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
        m_primary = nullptr;
        useOwnBuffer();
    }
    // Secondaries keep no rows of a primary that goes away or changes its definition.
    const auto secondaries = std::exchange(m_secondaries, {});
    for (const QPointer<DataWindowControl>& secondary : secondaries) {
        if (secondary) {
            secondary->m_primary = nullptr;
            secondary->useOwnBuffer();
        }
    }
}

void DataWindowControl::useOwnBuffer() {
    useBuffer(m_definition ? std::make_shared<RowBuffer>(m_definition->columns) : nullptr);
}

void DataWindowControl::useBuffer(std::shared_ptr<RowBuffer> buffer) {
    if (m_buffer)
        disconnect(m_buffer.get(), nullptr, this, nullptr);
    m_buffer = std::move(buffer);
    if (m_buffer) {
        connect(m_buffer.get(), &RowBuffer::cellChanged, this, &DataWindowControl::cellChanged);
        connect(m_buffer.get(), &RowBuffer::rowsChanged, this, &DataWindowControl::rowsChanged);
    }
    rowsChanged();
}

void DataWindowControl::rowsChanged() {
    const int rows = rowcount();
    m_editDirty = m_editDirty && m_currentRow >= 1 && m_currentRow <= rows;
    m_currentRow = rows == 0 ? 0 : std::clamp(m_currentRow, 1, rows);
    if (m_editing && m_currentRow == 0) {
        endEdit();
    } else if (m_editing) {
        if (!m_editDirty)
            loadEditor();
        placeEditor();
    }
    updateScrollBars();
    viewport()->update();
}

void DataWindowControl::cellChanged(int row, int column) {
    if (m_editing && !m_accepting && row == m_currentRow &&
        m_definition->objects[std::size_t(m_currentObject)].column == column + 1)
        loadEditor();
    viewport()->update();
}

// --- editing -------------------------------------------------------------------------------

bool DataWindowControl::previewMode() const {
    return m_definition && m_definition->print.preview;
}

bool DataWindowControl::editable() const {
    return m_definition && !previewMode() && m_currentObject >= 0 && m_currentRow >= 1;
}

int DataWindowControl::getcolumn() const {
    if (!m_definition || m_currentObject < 0 || m_currentRow < 1)
        return 0;
    return m_definition->objects[std::size_t(m_currentObject)].column;
}

int DataWindowControl::setcolumn(int column) {
    if (!m_definition)
        return -1;
    const int object = m_tabOrder.objectForColumn(*m_definition, column);
    if (object < 0 || accepttext() != 1)
        return -1;
    moveTo(m_currentRow, object);
    return 1;
}

QString DataWindowControl::fieldLabel(const ObjectDef& field) const {
    const std::string& column = m_definition->columns[std::size_t(field.column - 1)].name;
    const std::string labelName = column + "_t";
    for (const ObjectDef& o : m_definition->objects) {
        if (o.kind == ObjectKind::Text && o.name == labelName)
            return QString::fromStdString(o.text);
    }
    return QString::fromStdString(column);
}

int DataWindowControl::accepttext() {
    if (!m_editing || !m_editDirty || m_accepting)
        return 1;
    const ObjectDef& field = m_definition->objects[std::size_t(m_currentObject)];
    const int column = field.column - 1;
    const FieldInput input =
        read_field_input(m_editor->text(), m_definition->columns[std::size_t(column)].places);
    m_accepting = true;
    m_editDirty = false;
    int result = 1;
    if (input.status == FieldInput::Status::Accepted) {
        m_buffer->setItem(m_currentRow, column, input.value);
        loadEditor();
    } else {
        loadEditor();
        const QString text =
            input.status == FieldInput::Status::TooLarge
                ? QStringLiteral("[%1] 항목에 입력한 숫자가 너무 큽니다.")
                : QStringLiteral("[%1] 항목에는 숫자만 입력할 수 있습니다.\n(부호 +/-, 숫자, 소수점 하나)");
        messagebox(QStringLiteral("입력 오류"),
                   text.arg(fieldLabel(field)) + QStringLiteral("\n이전 값으로 되돌립니다."),
                   MessageIcon::Exclamation);
        result = -1;
    }
    m_accepting = false;
    return result;
}

bool DataWindowControl::handleKey(QKeyEvent* event) {
    const QPointer<DataWindowControl> self(this);
    emit dwKeyDown(virtual_key(*event), key_flags(*event));
    if (!self || !m_editing)
        return false;
    if (m_accepting) // a refusal's message box is open: the field stays as it is
        return true;
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    switch (event->key()) {
    case Qt::Key_Tab:
        if (!plain)
            return false;
        moveBy(event->modifiers().testFlag(Qt::ShiftModifier) ? -1 : 1);
        return true;
    case Qt::Key_Backtab:
        moveBy(-1);
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const int row = m_currentRow + (event->key() == Qt::Key_Up ? -1 : 1);
        if (row >= 1 && row <= rowcount() && accepttext() == 1)
            moveTo(row, m_currentObject);
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
        accepttext();
        return true;
    default:
        return false;
    }
}

void DataWindowControl::moveBy(int step) {
    if (accepttext() != 1)
        return;
    const TabOrder::Stop stop = m_tabOrder.move({m_currentRow, m_currentObject}, step, rowcount());
    moveTo(stop.row, stop.object);
}

void DataWindowControl::moveTo(int row, int object) {
    m_currentRow = row;
    m_currentObject = object;
    m_editDirty = false;
    if (m_editing) {
        loadEditor();
        placeEditor();
        m_editor->selectAll();
    }
    viewport()->update();
}

void DataWindowControl::beginEdit() {
    if (!editable() || m_editing)
        return;
    m_editing = true;
    m_editDirty = false;
    loadEditor();
    placeEditor();
    m_editor->show();
    m_editor->setFocus(Qt::OtherFocusReason);
    m_editor->selectAll();
    viewport()->update();
}

void DataWindowControl::endEdit() {
    if (!m_editing)
        return;
    m_editing = false;
    m_editDirty = false;
    m_editor->hide();
    viewport()->update();
}

void DataWindowControl::loadEditor() {
    const ObjectDef& field = m_definition->objects[std::size_t(m_currentObject)];
    m_editor->setText(m_renderer.displayText(field, m_buffer.get(), m_currentRow));
    m_editDirty = false;
}

void DataWindowControl::placeEditor() {
    if (!m_editing)
        return;
    const ObjectDef& field = m_definition->objects[std::size_t(m_currentObject)];
    const RenderOptions options = screenOptions();
    const int inset = field.border == 2 ? 2 : 0;
    const QRect box = DwRenderer::objectRect(field, detailPlacement(m_currentRow), options)
                          .translated(-horizontalScrollBar()->value(), -verticalScrollBar()->value())
                          .adjusted(inset, inset, -inset, -inset);
    m_editor->setGeometry(box);
    m_editor->setFont(DwRenderer::font(field.font, options.dpiY, logicalDpiY()));
    m_editor->setAlignment(field.alignment == 1   ? Qt::AlignRight | Qt::AlignVCenter
                           : field.alignment == 2 ? Qt::AlignHCenter | Qt::AlignVCenter
                                                  : Qt::AlignLeft | Qt::AlignVCenter);
    QPalette p = m_editor->palette();
    p.setColor(QPalette::Text, color_from_number(field.textColor, palette()));
    m_editor->setPalette(p);
}

void DataWindowControl::editorFocusOut(Qt::FocusReason reason) {
    // A message box or another window taking the focus leaves the field as it is.
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || m_accepting)
        return;
    accepttext();
    endEdit();
}

void DataWindowControl::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    beginEdit();
}

bool DataWindowControl::event(QEvent* event) {
    // Keys that reach the control itself (no field being edited) raise the key-down event too.
    if (event->type() == QEvent::KeyPress && handleKey(static_cast<QKeyEvent*>(event)))
        return true;
    return QAbstractScrollArea::event(event);
}

void DataWindowControl::mousePressEvent(QMouseEvent* event) {
    if (m_definition && !previewMode() && !m_accepting) {
        const RenderOptions options = screenOptions();
        const QPoint at = event->position().toPoint() +
                          QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
        for (int row = 1; row <= rowcount(); ++row) {
            for (std::size_t i = 0; i < m_definition->objects.size(); ++i) {
                if (m_tabOrder.editable(int(i)) &&
                    DwRenderer::objectRect(m_definition->objects[i], detailPlacement(row), options)
                        .contains(at)) {
                    if (accepttext() == 1)
                        moveTo(row, int(i));
                    setFocus(Qt::MouseFocusReason);
                    beginEdit();
                    return;
                }
            }
        }
    }
    QAbstractScrollArea::mousePressEvent(event);
}

// --- modify, object tree, print ------------------------------------------------------------

QString DataWindowControl::modify(const QString& command) {
    if (!m_definition)
        return QStringLiteral("No DataWindow object.");
    const QString error = apply_modify(command, m_definition->print);
    if (error.isEmpty())
        definitionChanged();
    return error;
}

ObjectDef* DataWindowControl::findObject(const QString& name) {
    if (!m_definition)
        return nullptr;
    const std::string key = name.toStdString();
    for (ObjectDef& o : m_definition->objects) {
        if (o.name == key)
            return &o;
    }
    return nullptr;
}

DwObject DataWindowControl::object(const QString& name) {
    return DwObject(this, name);
}

int DataWindowControl::setPrintOrientation(long orientation) {
    if (!m_definition || orientation < 0 || orientation > 2)
        return -1;
    m_definition->print.orientation = int(orientation);
    definitionChanged();
    return 1;
}

long DataWindowControl::printOrientation() const {
    return m_definition ? m_definition->print.orientation : 0;
}

int DataWindowControl::print(bool canceldialog) {
    if (!m_definition)
        return -1;
    return print_report(*m_definition, m_buffer.get(), m_renderer, canceldialog, window());
}

int DataWindowControl::setredraw(bool redraw) {
    setUpdatesEnabled(redraw);
    if (redraw)
        viewport()->update();
    return 1;
}

void DataWindowControl::definitionChanged() {
    if (previewMode())
        endEdit();
    placeEditor();
    updateScrollBars();
    viewport()->update();
}

// --- properties ----------------------------------------------------------------------------

void DataWindowControl::setBorder(bool border) {
    m_border = border;
    setBorderStyle(m_borderStyle);
}

void DataWindowControl::setBorderStyle(int style) {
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

void DataWindowControl::setLiveScroll(bool live) {
    m_liveScroll = live;
    horizontalScrollBar()->setTracking(live);
    verticalScrollBar()->setTracking(live);
}

void DataWindowControl::setHScrollBar(bool on) {
    m_hScrollBar = on;
    setHorizontalScrollBarPolicy(on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    updateScrollBars();
}

void DataWindowControl::setVScrollBar(bool on) {
    m_vScrollBar = on;
    setVerticalScrollBarPolicy(on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    updateScrollBars();
}

// --- drawing -------------------------------------------------------------------------------

RenderOptions DataWindowControl::screenOptions() const {
    RenderOptions options;
    options.dpiX = logicalDpiX();
    options.dpiY = logicalDpiY();
    options.palette = palette();
    if (m_definition)
        options.bandWidth = std::max(
            viewport()->width(),
            int(std::lround(units_to_pixels_x(DwRenderer::contentWidth(*m_definition), options.dpiX))));
    if (m_editing) {
        options.skipRow = m_currentRow;
        options.skipObject = m_currentObject;
    }
    return options;
}

BandPlacement DataWindowControl::detailPlacement(int row) const {
    const int height = m_definition->detail.height;
    return {BandKind::Detail, row, m_definition->header.height + (row - 1) * height, height};
}

QSize DataWindowControl::contentSize() const {
    if (!m_definition)
        return {};
    if (previewMode()) {
        const double zoom = m_definition->print.previewZoom / 100.0;
        const PageGeometry geometry(m_definition->print);
        const QRect paper = geometry.paper(logicalDpiX() * zoom, logicalDpiY() * zoom);
        const int pages = int(page_layout(*m_definition, rowcount(), geometry.printableHeightUnits()).size());
        return {paper.width() + 2 * kPageGap, pages * (paper.height() + kPageGap) + kPageGap};
    }
    int height = 0;
    for (const BandPlacement& band : strip_layout(*m_definition, rowcount()))
        height += band.height;
    return units_to_pixels(0, 0, DwRenderer::contentWidth(*m_definition), height, logicalDpiX(),
                           logicalDpiY())
        .size();
}

void DataWindowControl::updateScrollBars() {
    const QSize content = contentSize();
    const QSize view = viewport()->size();
    const bool centredPreview = previewMode() && !m_hScrollBar;
    horizontalScrollBar()->setRange(0, centredPreview ? 0 : std::max(0, content.width() - view.width()));
    horizontalScrollBar()->setPageStep(view.width());
    horizontalScrollBar()->setSingleStep(16);
    verticalScrollBar()->setRange(0, std::max(0, content.height() - view.height()));
    verticalScrollBar()->setPageStep(view.height());
    verticalScrollBar()->setSingleStep(22);
}

void DataWindowControl::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
    placeEditor();
}

void DataWindowControl::scrollContentsBy(int, int) {
    placeEditor();
    viewport()->update();
}

void DataWindowControl::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    if (!m_definition) {
        painter.fillRect(viewport()->rect(), palette().color(QPalette::Base));
        return;
    }
    if (previewMode()) {
        paintPreview(painter);
        return;
    }
    painter.fillRect(viewport()->rect(), color_from_number(m_definition->color, palette()));
    const QPoint origin(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    m_renderer.draw(painter, *m_definition, m_buffer.get(), strip_layout(*m_definition, rowcount()), origin,
                    screenOptions());
}

void DataWindowControl::paintPreview(QPainter& painter) {
    painter.fillRect(viewport()->rect(), previewBackdrop());
    const double zoom = m_definition->print.previewZoom / 100.0;
    RenderOptions options;
    options.dpiX = logicalDpiX() * zoom;
    options.dpiY = logicalDpiY() * zoom;
    options.palette = paper_palette();
    const PageGeometry geometry(m_definition->print);
    const QRect paper = geometry.paper(options.dpiX, options.dpiY);
    const QRect area = geometry.printable(options.dpiX, options.dpiY);
    options.bandWidth = area.width();
    const auto pages = page_layout(*m_definition, rowcount(), geometry.printableHeightUnits());
    QPoint top(kPageGap - horizontalScrollBar()->value(), kPageGap - verticalScrollBar()->value());
    // Without a horizontal scroll bar a page wider than the control is centred too, so that
    // both paper edges are trimmed alike and the printable area stays in view.
    if (paper.width() + 2 * kPageGap < viewport()->width() || !m_hScrollBar)
        top.setX((viewport()->width() - paper.width()) / 2);
    for (const auto& page : pages) {
        const QRect sheet = paper.translated(top);
        if (sheet.intersects(viewport()->rect())) {
            painter.fillRect(sheet.translated(3, 3), QColor(64, 64, 64));
            painter.fillRect(sheet, Qt::white);
            painter.save();
            painter.setClipRect(area.translated(top));
            m_renderer.draw(painter, *m_definition, m_buffer.get(), page, area.translated(top).topLeft(),
                            options);
            painter.restore();
        }
        top.ry() += paper.height() + kPageGap;
    }
}

} // namespace vok::dw
