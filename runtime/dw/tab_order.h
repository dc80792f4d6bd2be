#pragma once

#include "runtime/dw/dw_definition.h"

#include <vector>

namespace vok::dw {

// The editable column objects of a definition (tab order above 0 and not 32766, visible), in
// tab order; Tab walks them row by row and stops at the last field of the last row.
class TabOrder {
public:
    struct Stop {
        int row = 0;     // 1-based
        int object = -1; // index into Definition::objects
    };

    TabOrder() = default;
    explicit TabOrder(const Definition& definition);

    // The stop of the given column number, or of the first field when none edits that column.
    int objectForColumn(const Definition& definition, int column) const;
    bool editable(int object) const;
    int first() const { return m_objects.empty() ? -1 : m_objects.front(); }
    // The stop `step` fields (+1 Tab, -1 Shift+Tab) away, within rows 1..rowCount; the same stop
    // at either end.
    Stop move(Stop from, int step, int rowCount) const;

private:
    std::vector<int> m_objects;
};

} // namespace vok::dw
