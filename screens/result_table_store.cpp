/*
 * Writes model results into the table, turning column names into numbers with a guess that saves a
 * search when names arrive in order.
 */
#include "result_table_store.h"

namespace vok {

int ResultTableStore::columnNumber(std::string_view column) {
    const dw::Definition* definition = m_table.definition();
    if (!definition)
        return 0;
    const auto& columns = definition->columns;
    // After column 72 the bounds test fails, so the next run's first name is searched for and
    // m_next restarts from there.
    if (m_next >= 0 && m_next < int(columns.size()) && columns[std::size_t(m_next)].name == column)
        return ++m_next;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (columns[i].name == column) {
            m_next = int(i) + 1;
            return m_next;
        }
    }
    return 0;
}

bool ResultTableStore::setitem(long row, std::string_view column, const Decimal& value) {
    if (const int number = columnNumber(column))
        m_table.setitem(int(row), number, value);
    return true;
}

} // namespace vok
