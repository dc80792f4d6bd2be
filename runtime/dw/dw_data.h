#pragma once

#include "runtime/decimal.h"
#include "runtime/dw/dw_definition.h"
#include "runtime/dw/dw_object.h"
#include "runtime/dw/row_buffer.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

namespace vok {
class Transaction;
}

namespace vok::dw {

class ShareGroup;

// The data of a DataWindow control, without widgets: a copy of a registered definition (its
// `dataobject`), the rows of its share group, the transaction object, and what changes them
// (setitem, insertrow, reset, sharedata, modify, the object tree). Rows and columns are numbered
// from 1; functions that can fail return 1 on success and -1 on failure.
class DwData : public QObject {
    Q_OBJECT

public:
    DwData();
    ~DwData() override;

    // Puts a fresh copy of the named definition in, with empty rows of its own. An unknown name
    // leaves no definition. Ends any sharing.
    void setdataobject(const QString& name);
    QString dataobject() const { return m_dataobject; }
    // This copy (changed by modify and the object tree); null without one.
    const Definition* definition() const { return m_definition ? &*m_definition : nullptr; }

    int settransobject(Transaction& transaction);

    int reset();
    int insertrow(int row);
    int rowcount() const;
    int setitem(int row, const QString& column, const Decimal& value);
    // The same by column number (from 1), without looking the name up.
    int setitem(int row, int column, const Decimal& value);
    Decimal getitemdecimal(int row, const QString& column) const;
    // The rows shown; null without a definition. `sharedRows` keeps them alive for a print.
    RowBuffer* rows();
    const RowBuffer* rows() const;
    std::shared_ptr<const RowBuffer> sharedRows() const;

    // Lets `target` show these rows: afterwards both see the very same rows. -1 when either has
    // no definition or their column lists differ. The share ends when either side is destroyed
    // or gets another dataobject; the target is then left with no rows.
    int sharedata(DwData& target);

    QString modify(const QString& command);
    DwObject object(const QString& name);
    int setprintorientation(long orientation);
    long printorientation() const;

signals:
    void rowsChanged();
    void cellChanged(int row, int column); // column 0-based
    // Print settings or an object's text or file name changed.
    void definitionChanged();

private:
    friend class DwObject;

    int columnIndex(const QString& column) const;
    ObjectDef* findObject(const QString& name);
    void endSharing();
    void useOwnRows();
    void useGroup(std::shared_ptr<ShareGroup> group);

    QString m_dataobject;
    std::optional<Definition> m_definition;
    std::shared_ptr<ShareGroup> m_group;
    Transaction* m_transaction = nullptr;
};

} // namespace vok::dw
