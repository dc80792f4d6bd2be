#pragma once

#include "runtime/dw/tab_order.h"
#include "runtime/dw/view_frame.h"

#include <QObject>

#include <functional>
#include <optional>

class QAbstractScrollArea;
class QKeyEvent;
class QLineEdit;
class QMouseEvent;

namespace vok::dw {

class DwData;
class DwRenderer;
class StripView;
struct ObjectDef;

// The in-place editing of a control's fields: the current cell, the line editor over it, taking
// its text (accepttext and its refusal), and the moves by Tab, the arrow keys and the mouse.
// Every key, focus and mouse event of the control, its viewport and the editor passes through
// the one event filter here; a Qt child of the control.
class FieldEditing : public QObject {
    Q_OBJECT

public:
    using FrameSource = std::function<ViewFrame()>;

    FieldEditing(QAbstractScrollArea& control, DwData& data, DwRenderer& renderer, const StripView& strip,
                 FrameSource frame);

    // Ends the editing (the editor hides; nothing is taken). Before another definition comes in.
    void endEdit();
    // A new definition: the first field of the tab order becomes current.
    void definitionLoaded();
    // The print settings changed: the preview edits nothing.
    void definitionChanged();
    // Puts the editor over its cell again (after scrolling or resizing).
    void placeEditor();
    // Stops watching events: the control is being destroyed.
    void detach();

    // 1 when the text is taken, -1 when it is refused. Events run under the refusal's box and
    // may destroy the control, and this with it: a caller that goes on after -1 watches it.
    int accepttext();
    int getcolumn() const;
    int setcolumn(int column);
    // The cell under the editor; object -1 when no field is being edited.
    TabOrder::Stop editedCell() const;

signals:
    // Each key pressed while the control or its editor has the keyboard focus, before it is
    // handled: the Windows virtual-key code and the modifiers.
    void keyDown(int key, unsigned long keyflags);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool key(QObject* watched, QKeyEvent* event);
    bool navigate(QKeyEvent* event);
    bool mousePress(QMouseEvent* event);
    bool editable() const;
    void beginEdit();
    void moveTo(int row, int object);
    void moveBy(int step);
    void loadEditor();
    void editorFocusOut(Qt::FocusReason reason);
    void rowsChanged();
    void cellChanged(int row, int column);
    QString fieldLabel(const ObjectDef& field) const;
    // Takes the editor's text into the row; a refused text restores the cell and gives the
    // refusal's message, and the field stays as it is until showRefusal has shown it.
    std::optional<QString> takeText();
    void showRefusal(const QString& text);

    QAbstractScrollArea* m_control;
    QWidget* m_viewport;
    QLineEdit* m_editor; // a Qt child of the viewport
    DwData& m_data;
    DwRenderer& m_renderer;
    const StripView& m_strip;
    FrameSource m_frame;

    TabOrder m_tabOrder;
    int m_currentRow = 0;
    int m_currentObject = -1;
    bool m_editing = false;
    bool m_editDirty = false;
    bool m_accepting = false;
    // A key the editor left, on its way through the viewport to the control: raised already.
    const QEvent* m_passedOn = nullptr;
};

} // namespace vok::dw
