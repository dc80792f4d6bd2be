#include "data_window_control.h"

#include "runtime/dw/dw_registry.h"

#include <algorithm>

namespace vok::dw {

DataWindowControl::DataWindowControl(QWidget* parent) : QAbstractScrollArea(parent) {}

DataWindowControl::~DataWindowControl() {
    endSharing();
}

void DataWindowControl::setDataObject(const QString& name) {
    endSharing();
    m_dataobject = name;
    const Definition* found = find_definition(name.toStdString());
    if (found)
        m_definition = *found;
    else
        m_definition.reset();
    useOwnBuffer();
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
        connect(m_buffer.get(), &RowBuffer::cellChanged, this, [this] { viewport()->update(); });
        connect(m_buffer.get(), &RowBuffer::rowsChanged, this, [this] { viewport()->update(); });
    }
    viewport()->update();
}

} // namespace vok::dw
