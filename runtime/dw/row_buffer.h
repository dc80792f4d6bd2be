#pragma once

#include "runtime/decimal.h"
#include "runtime/dw/dw_definition.h"

#include <QObject>

#include <vector>

namespace vok::dw {

// The rows of a DataWindow: one Decimal cell per declared column, null until set. Controls that
// share data hold the same buffer, so a change made through one is seen by all of them.
class RowBuffer : public QObject {
    Q_OBJECT

public:
    explicit RowBuffer(std::vector<ColumnDef> columns);

    // 0-based index of the named column, or -1.
    int columnIndex(std::string_view name) const;

    int rowCount() const { return int(m_rows.size()); }
    // Inserts an all-null row before `before` (1-based), or appends when `before` is 0.
    // Returns the new row's number, or -1 when `before` is out of range.
    int insertRow(int before);
    void reset();

    // row is 1-based, column 0-based. The value is rounded half away from zero to the column's
    // declared places; returns false when the cell does not exist or the value cannot be stored.
    bool setItem(int row, int column, const Decimal& value);
    Decimal item(int row, int column) const;

signals:
    void cellChanged(int row, int column);
    void rowsChanged();

private:
    std::vector<ColumnDef> m_columns;
    std::vector<std::vector<Decimal>> m_rows;
};

// Two column lists can share rows when they agree in number, names, order and type.
bool same_columns(const std::vector<ColumnDef>& a, const std::vector<ColumnDef>& b);

} // namespace vok::dw
