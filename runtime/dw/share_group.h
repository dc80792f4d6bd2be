#pragma once

#include "runtime/dw/row_buffer.h"

#include <vector>

namespace vok::dw {

class DwData;

// The controls that show the very same rows: the primary, whose rows they are, and the
// secondaries it has shared them with. The group owns the rows; each member holds the group.
class ShareGroup {
public:
    ShareGroup(DwData& primary, std::vector<ColumnDef> columns);

    RowBuffer& rows() { return m_rows; }
    const RowBuffer& rows() const { return m_rows; }
    bool isPrimary(const DwData& member) const { return &member == m_primary; }
    void addSecondary(DwData& member);
    void removeSecondary(DwData& member);
    // Empties the list of secondaries (their primary leaves) and gives it back.
    std::vector<DwData*> takeSecondaries();

private:
    DwData* m_primary;
    std::vector<DwData*> m_secondaries;
    RowBuffer m_rows;
};

} // namespace vok::dw
