#pragma once

#include "runtime/decimal.h"
#include "runtime/dw/dw_definition.h"
#include "runtime/dw/row_buffer.h"

#include <QAbstractScrollArea>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace vok {
class Transaction;
}

namespace vok::dw {

// The DataWindow control: hosts a copy of a registered definition (its `dataobject`) over a row
// buffer that other controls can share. Rows and columns are numbered from 1, as the platform
// numbers them; functions that can fail return 1 on success and -1 on failure.
class DataWindowControl : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit DataWindowControl(QWidget* parent = nullptr);
    ~DataWindowControl() override;

    // Puts a fresh copy of the named definition into the control, with an empty row buffer of
    // its own. An unknown name leaves the control without a definition. Ends any sharing.
    void setDataObject(const QString& name);
    QString dataobject() const { return m_dataobject; }
    // The control's own copy (changed by modify and the object tree); null without one.
    const Definition* definition() const { return m_definition ? &*m_definition : nullptr; }

    int settransobject(Transaction& transaction);
    Transaction* transobject() const { return m_transaction; }

    int reset();
    // Inserts an empty row before `row`; 0 appends. Returns the new row's number, or -1.
    int insertrow(int row);
    int rowcount() const;
    // Stores `value` (null allowed), rounded half away from zero to the column's declared places.
    int setitem(int row, const QString& column, const Decimal& value);
    // The cell's value; null for a null cell and for a cell that does not exist.
    Decimal getitemdecimal(int row, const QString& column) const;

    // Lets `target` show this control's rows: afterwards both see the very same rows. -1 when
    // either control has no definition or their column lists differ. The share ends when either
    // control is destroyed or gets another dataobject; the target is then left with no rows.
    int sharedata(DataWindowControl& target);

signals:
    // Raised for each key pressed while the control has the keyboard focus, before the control
    // handles the key itself: the Windows virtual-key code and the modifiers (1 Shift, 2 Ctrl).
    void dwKeyDown(int key, unsigned long keyflags);

private:
    void useBuffer(std::shared_ptr<RowBuffer> buffer);
    void useOwnBuffer();
    void endSharing();
    DataWindowControl* sharePrimary();
    int columnIndex(const QString& column) const;

    QString m_dataobject;
    std::optional<Definition> m_definition;
    std::shared_ptr<RowBuffer> m_buffer;
    Transaction* m_transaction = nullptr;
    QPointer<DataWindowControl> m_primary;                  // the owner whose rows this control shows
    std::vector<QPointer<DataWindowControl>> m_secondaries; // the controls that show this one's rows
};

} // namespace vok::dw
