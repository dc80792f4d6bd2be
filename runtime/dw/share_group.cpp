/*
 * Ties a set of controls to one row buffer. Members are held as plain pointers, so a secondary
 * must be removed before it is destroyed.
 */
#include "share_group.h"

#include <algorithm>
#include <utility>

namespace vok::dw {

ShareGroup::ShareGroup(DwData& primary, std::vector<ColumnDef> columns)
    : m_primary(&primary), m_rows(std::move(columns)) {}

void ShareGroup::addSecondary(DwData& member) {
    m_secondaries.push_back(&member);
}

void ShareGroup::removeSecondary(DwData& member) {
    m_secondaries.erase(std::remove(m_secondaries.begin(), m_secondaries.end(), &member),
                        m_secondaries.end());
}

std::vector<DwData*> ShareGroup::takeSecondaries() {
    // The list is already empty when the caller walks the result.
    return std::exchange(m_secondaries, {});
}

} // namespace vok::dw
