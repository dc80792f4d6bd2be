#pragma once

#include "model/result_store.h"
#include "runtime/dw/data_window_control.h"

namespace vok {

// The model's figures go into the result table by setitem; its result is not tested, so a value
// that the table refuses is lost without notice and the run goes on.
class ResultTableStore : public ResultStore {
public:
    explicit ResultTableStore(dw::DataWindowControl& table) : m_table(table) {}

    bool setitem(long row, std::string_view column, const Decimal& value) override {
        m_table.setitem(int(row), QString::fromLatin1(column.data(), qsizetype(column.size())), value);
        return true;
    }

private:
    dw::DataWindowControl& m_table;
};

} // namespace vok
