#pragma once

// Naming in the runtime's classes: a member that stands for a property or function of the
// platform, which the program's screens call, keeps the platform's spelling in lower case
// (setitem, accepttext, settransobject, dataobject and its setter setdataobject, setbackcolor,
// sqlcode); everything else is camelCase in classes and snake_case in free functions. A class
// uses one spelling for each kind: all its platform properties and functions the platform's way,
// all its own helpers (rows(), definitionChanged(), setBusyTimeout) camelCase.

#include "runtime/decimal.h"
#include "runtime/dw/dw_data.h"
#include "runtime/dw/dw_definition.h"
#include "runtime/dw/dw_object.h"
#include "runtime/dw/dw_renderer.h"
#include "runtime/dw/preview_view.h"
#include "runtime/dw/strip_view.h"
#include "runtime/dw/view_frame.h"

#include <QAbstractScrollArea>
#include <QString>

namespace vok {
class Transaction;
}

namespace vok::dw {

class FieldEditing;

// The DataWindow control: the front over its data (DwData: the definition, the shared rows,
// modify and the object tree), its field editing (FieldEditing) and its two views, the strip
// and, in print preview, the pages. Rows and columns are numbered from 1, as the platform
// numbers them; functions that can fail return 1 on success and -1 on failure.
class DataWindowControl : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit DataWindowControl(QWidget* parent = nullptr);
    ~DataWindowControl() override;

    // Puts a fresh copy of the named definition into the control, with an empty row buffer of
    // its own. An unknown name leaves the control without a definition. Ends any sharing.
    void setdataobject(const QString& name);
    QString dataobject() const { return m_data.dataobject(); }
    // The control's own copy (changed by modify and the object tree); null without one.
    const Definition* definition() const { return m_data.definition(); }

    int settransobject(Transaction& transaction) { return m_data.settransobject(transaction); }

    int reset() { return m_data.reset(); }
    // Inserts an empty row before `row`; 0 appends. Returns the new row's number, or -1.
    int insertrow(int row) { return m_data.insertrow(row); }
    int rowcount() const { return m_data.rowcount(); }
    // Stores `value` (null allowed), rounded half away from zero to the column's declared places.
    int setitem(int row, const QString& column, const Decimal& value) {
        return m_data.setitem(row, column, value);
    }
    // The same by column number (from 1), for stores that have looked the name up once.
    int setitem(int row, int column, const Decimal& value) { return m_data.setitem(row, column, value); }
    // The cell's value; null for a null cell and for a cell that does not exist.
    Decimal getitemdecimal(int row, const QString& column) const {
        return m_data.getitemdecimal(row, column);
    }

    // Takes the text being edited into the row. Text that is not a number for the column is
    // refused with a message box naming the field's label; the field then shows its previous
    // value again and -1 is returned. 1 when accepted or when nothing is being edited.
    int accepttext();
    // The current column's number; 0 when no field is current (no rows, or none editable).
    int getcolumn() const;
    // Makes the field of column `column` current (after accepting the text being edited).
    int setcolumn(int column);

    // Lets `target` show this control's rows: afterwards both see the very same rows. -1 when
    // either control has no definition or their column lists differ. The share ends when either
    // control is destroyed or gets another dataobject; the target is then left with no rows.
    int sharedata(DataWindowControl& target) { return m_data.sharedata(target.m_data); }

    // Property commands (see modify_command.h); "" on success, else the error text.
    QString modify(const QString& command) { return m_data.modify(command); }
    // The object tree: `object("t_33").setText(...)`, `object("p_1").setFilename(...)`.
    DwObject object(const QString& name) { return m_data.object(name); }
    // datawindow.print.orientation (0 printer default, 1 landscape, 2 portrait).
    int setprintorientation(long orientation) { return m_data.setprintorientation(orientation); }
    long printorientation() const { return m_data.printorientation(); }
    // Prints all rows on the default printer (or the file of set_print_to_file).
    int print(bool canceldialog = true);

    int setredraw(bool redraw);

    // Properties of the control itself.
    void setborder(bool border);
    // 0 none, 1 shadow box, 2 box, 5 lowered, 6 raised.
    void setborderstyle(int style);
    void setlivescroll(bool live);
    void settitle(const QString& title) { m_title = title; }
    // Scroll bars appear, where allowed, when the content is larger than the control.
    void sethscrollbar(bool on);
    void setvscrollbar(bool on);

signals:
    // Raised once for each key pressed while the control has the keyboard focus, before the
    // control handles the key itself: the Windows virtual-key code and the modifiers (1 Shift,
    // 2 Ctrl).
    void dwKeyDown(int key, unsigned long keyflags);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    bool previewMode() const;
    ViewFrame viewFrame() const;
    void definitionChanged();
    void updateScrollBars();

    DwData m_data;
    DwRenderer m_renderer;
    StripView m_strip{m_data, m_renderer};
    PreviewView m_preview{m_data, m_renderer};
    FieldEditing* m_editing; // a Qt child

    bool m_border = true;
    int m_borderStyle = 2;
    bool m_liveScroll = false;
    bool m_hScrollBar = false;
    bool m_vScrollBar = false;
    QString m_title;
};

} // namespace vok::dw
