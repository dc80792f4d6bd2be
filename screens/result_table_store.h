#pragma once

#include "model/result_store.h"
#include "runtime/dw/data_window_control.h"

#include <string_view>

namespace vok {

// The model's figures go into the result table by setitem; its result is not tested, so a value
// that the table refuses is lost without notice and the run goes on. A run stores the columns in
// the table's own order, so the store expects the column after the last one and stores by its
// number; any other name is looked up among the table's columns.
class ResultTableStore : public ResultStore {
public:
    explicit ResultTableStore(dw::DataWindowControl& table) : m_table(table) {}

    bool setitem(long row, std::string_view column, const Decimal& value) override;

private:
    // The table's column number (from 1) of `column`; 0 when it has none of that name.
    int columnNumber(std::string_view column);

    dw::DataWindowControl& m_table;
    int m_next = 0; // 0-based index of the column expected next
};

} // namespace vok
