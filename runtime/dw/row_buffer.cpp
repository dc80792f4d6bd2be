/*
 * Stores each row as a vector with one cell per column and translates the 1-based row numbers of
 * callers to vector positions. Signals are emitted after the data has changed, so a directly
 * connected listener reads the new state.
 */
#include "row_buffer.h"

namespace vok::dw {

RowBuffer::RowBuffer(std::vector<ColumnDef> columns) : m_columns(std::move(columns)) {}

int RowBuffer::columnIndex(std::string_view name) const {
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        if (m_columns[i].name == name)
            return int(i);
    }
    return -1;
}

int RowBuffer::insertRow(int before) {
    if (before < 0 || before > rowCount())
        return -1;
    // With three rows, 0 gives row 4, while 3 puts the new row at number 3 and moves the old third
    // row to 4.
    const int row = before == 0 ? rowCount() + 1 : before;
    m_rows.insert(m_rows.begin() + (row - 1), std::vector<Decimal>(m_columns.size()));
    emit rowsChanged();
    return row;
}

void RowBuffer::reset() {
    m_rows.clear();
    emit rowsChanged();
}

bool RowBuffer::setItem(int row, int column, const Decimal& value) {
    if (row < 1 || row > rowCount() || column < 0 || column >= int(m_columns.size()))
        return false;
    // Rounding comes before the store, so a refused value leaves the old cell in place and emits
    // nothing.
    const std::optional<Decimal> stored = decimal_rounding(value, m_columns[std::size_t(column)].places);
    if (!stored)
        return false;
    m_rows[std::size_t(row - 1)][std::size_t(column)] = *stored;
    emit cellChanged(row, column);
    return true;
}

// A cell that does not exist reads as null, just like one that was not set.
Decimal RowBuffer::item(int row, int column) const {
    if (row < 1 || row > rowCount() || column < 0 || column >= int(m_columns.size()))
        return Decimal::null();
    return m_rows[std::size_t(row - 1)][std::size_t(column)];
}

bool same_columns(const std::vector<ColumnDef>& a, const std::vector<ColumnDef>& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].name != b[i].name || a[i].places != b[i].places)
            return false;
    }
    return true;
}

} // namespace vok::dw
