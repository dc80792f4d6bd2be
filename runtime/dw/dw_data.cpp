/*
 * Keeps a private copy of a definition beside a shared pointer to the group that owns the rows,
 * and sends row calls through that group. Setting a dataobject leaves the old share, copies the
 * definition and then builds a new group from its columns. Sharing moves the target onto the
 * source's group, so both read and write one buffer. The buffer's signals are passed on as this
 * object's own, which is why a change of group also moves the connections.
 */
#include "dw_data.h"

#include "runtime/dw/dw_registry.h"
#include "runtime/dw/modify_command.h"
#include "runtime/dw/share_group.h"

namespace vok::dw {

DwData::DwData() = default;

DwData::~DwData() {
    // Nothing of a control that is going listens any more.
    blockSignals(true);
    // Takes this object out of its group, or gives its secondaries rows of their own, so that no
    // group member is left pointing at a destroyed object.
    endSharing();
}

void DwData::setdataobject(const QString& name) {
    // For a secondary this already builds rows for the old definition, so rowsChanged goes out
    // twice: here, and from useOwnRows() below once the new columns are in place.
    endSharing();
    m_dataobject = name;
    if (const Definition* found = find_definition(name.toStdString()))
        m_definition = *found;
    else
        m_definition.reset();
    useOwnRows();
}

int DwData::settransobject(Transaction& transaction) {
    m_transaction = &transaction;
    return 1;
}

RowBuffer* DwData::rows() {
    return m_group ? &m_group->rows() : nullptr;
}

const RowBuffer* DwData::rows() const {
    return m_group ? &m_group->rows() : nullptr;
}

std::shared_ptr<const RowBuffer> DwData::sharedRows() const {
    // The returned pointer addresses the rows but shares ownership of the whole group, so the
    // buffer outlives a later change of dataobject.
    return m_group ? std::shared_ptr<const RowBuffer>(m_group, &m_group->rows()) : nullptr;
}

int DwData::reset() {
    if (!m_group)
        return -1;
    m_group->rows().reset();
    return 1;
}

int DwData::insertrow(int row) {
    return m_group ? m_group->rows().insertRow(row) : -1;
}

int DwData::rowcount() const {
    return m_group ? m_group->rows().rowCount() : 0;
}

// 0-based, and -1 without a group. Callers that test for index >= 0 may therefore use m_group
// without a check of its own.
int DwData::columnIndex(const QString& column) const {
    return m_group ? m_group->rows().columnIndex(column.toStdString()) : -1;
}

int DwData::setitem(int row, const QString& column, const Decimal& value) {
    const int index = columnIndex(column);
    return index >= 0 && m_group->rows().setItem(row, index, value) ? 1 : -1;
}

int DwData::setitem(int row, int column, const Decimal& value) {
    // Column 1 becomes index 0 for the buffer, while the row number is passed on unchanged.
    return m_group && m_group->rows().setItem(row, column - 1, value) ? 1 : -1;
}

Decimal DwData::getitemdecimal(int row, const QString& column) const {
    const int index = columnIndex(column);
    return index >= 0 ? m_group->rows().item(row, index) : Decimal::null();
}

// --- sharing -------------------------------------------------------------------------------

int DwData::sharedata(DwData& target) {
    // A target that is the primary of this very group is refused, since it would become a
    // secondary of itself. A source that is itself a secondary is fine: the target joins the same
    // group directly, with no chain.
    if (&target == this || !m_definition || !target.m_definition || !m_group ||
        (target.m_group == m_group && m_group->isPrimary(target)) ||
        !same_columns(m_definition->columns, target.m_definition->columns))
        return -1;
    // endSharing() can emit rowsChanged before the target has joined; the local pointer holds on
    // to the group whatever the listeners do.
    const std::shared_ptr<ShareGroup> group = m_group;
    target.endSharing();
    group->addSecondary(target);
    target.useGroup(group);
    return 1;
}

void DwData::endSharing() {
    if (!m_group)
        return;
    // A primary keeps m_group on return from here; the callers then replace it or are being
    // destroyed.
    if (!m_group->isPrimary(*this)) {
        m_group->removeSecondary(*this);
        useOwnRows();
        return;
    }
    // Secondaries keep no rows of a primary that goes away or changes its definition.
    for (DwData* secondary : m_group->takeSecondaries())
        secondary->useOwnRows();
}

void DwData::useOwnRows() {
    useGroup(m_definition ? std::make_shared<ShareGroup>(*this, m_definition->columns) : nullptr);
}

void DwData::useGroup(std::shared_ptr<ShareGroup> group) {
    // The old buffer may live on with other members of its group, and its signals must no longer
    // reach this object.
    if (m_group)
        disconnect(&m_group->rows(), nullptr, this, nullptr);
    m_group = std::move(group);
    if (m_group) {
        connect(&m_group->rows(), &RowBuffer::cellChanged, this, &DwData::cellChanged);
        connect(&m_group->rows(), &RowBuffer::rowsChanged, this, &DwData::rowsChanged);
    }
    emit rowsChanged();
}

// --- modify and the object tree ------------------------------------------------------------

QString DwData::modify(const QString& command) {
    if (!m_definition)
        return QStringLiteral("No DataWindow object.");
    // The command is handed the print settings alone, so it cannot alter columns, bands or
    // objects.
    QString error = apply_modify(command, m_definition->print);
    if (error.isEmpty())
        emit definitionChanged();
    return error;
}

// The match is exact, case included, and the first of several equal names wins. The pointer leads
// into this copy's object list, so it must not be kept across setdataobject().
ObjectDef* DwData::findObject(const QString& name) {
    if (!m_definition)
        return nullptr;
    const std::string key = name.toStdString();
    for (ObjectDef& o : m_definition->objects) {
        if (o.name == key)
            return &o;
    }
    return nullptr;
}

DwObject DwData::object(const QString& name) {
    return DwObject(this, name);
}

int DwData::setprintorientation(long orientation) {
    if (!m_definition || orientation < 0 || orientation > 2)
        return -1;
    m_definition->print.orientation = int(orientation);
    emit definitionChanged();
    return 1;
}

long DwData::printorientation() const {
    return m_definition ? m_definition->print.orientation : 0;
}

} // namespace vok::dw
