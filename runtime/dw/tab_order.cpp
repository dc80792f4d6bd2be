/*
 * Lists the objects that can be edited, sorted by tab number, and steps through them across rows.
 * The list holds indices into the definition's objects, so objectForColumn must be given the
 * definition the order was built from.
 */
#include "tab_order.h"

#include <algorithm>

namespace vok::dw {

TabOrder::TabOrder(const Definition& definition) {
    for (std::size_t i = 0; i < definition.objects.size(); ++i) {
        const ObjectDef& o = definition.objects[i];
        if (o.kind == ObjectKind::Column && o.visible && o.tabOrder > 0 && o.tabOrder != kNoTabStop &&
            o.column >= 1 && o.column <= int(definition.columns.size()))
            m_objects.push_back(int(i));
    }
    // Stable, so objects with equal tab numbers keep their order in the definition.
    std::stable_sort(m_objects.begin(), m_objects.end(), [&](int a, int b) {
        return definition.objects[std::size_t(a)].tabOrder < definition.objects[std::size_t(b)].tabOrder;
    });
}

int TabOrder::objectForColumn(const Definition& definition, int column) const {
    for (const int object : m_objects) {
        if (definition.objects[std::size_t(object)].column == column)
            return object;
    }
    return -1;
}

bool TabOrder::editable(int object) const {
    return std::find(m_objects.begin(), m_objects.end(), object) != m_objects.end();
}

TabOrder::Stop TabOrder::move(Stop from, int step, int rowCount) const {
    const auto it = std::find(m_objects.begin(), m_objects.end(), from.object);
    if (it == m_objects.end() || from.row < 1 || from.row > rowCount)
        return from;
    const int count = int(m_objects.size());
    // Rows and stops form one sequence: with 3 stops, a step of 1 from the last stop of row 2
    // gives 3 + 2 + 1 = 6, the first stop of row 3. An empty list has returned above, so count is
    // not 0 in the division.
    const int position = (from.row - 1) * count + int(it - m_objects.begin()) + step;
    if (position < 0 || position >= rowCount * count)
        return from;
    return {position / count + 1, m_objects[std::size_t(position % count)]};
}

} // namespace vok::dw
