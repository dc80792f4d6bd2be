/*
 * Keeps one line editor over the current cell of a report control and carries typed text into the
 * rows. Events of the control, its viewport and the editor enter through eventFilter and lead to a
 * move, to taking the text, or to the start or end of editing. Moves by key, mouse and setcolumn
 * take the text first and change the cell only if it was accepted. A refused text keeps
 * m_accepting set until its message box has closed, which holds back moves and further taking of
 * text. Rows and columns count from 1 here, objects from 0.
 */
#include "field_editing.h"

#include "runtime/app/runtime_texts.h"
#include "runtime/dw/dw_data.h"
#include "runtime/dw/dw_renderer.h"
#include "runtime/dw/field_input.h"
#include "runtime/dw/strip_view.h"
#include "runtime/input/virtual_key.h"
#include "runtime/ui/layout_units.h"
#include "runtime/ui/message_box.h"

#include <QAbstractScrollArea>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

#include <algorithm>
#include <utility>

namespace vok::dw {
namespace {

// The transparent base lets the cell painted on the viewport show through behind the text.
QLineEdit* newEditor(QWidget* parent) {
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    editor->setAutoFillBackground(false);
    QPalette p = editor->palette();
    p.setColor(QPalette::Base, Qt::transparent);
    editor->setPalette(p);
    editor->hide();
    return editor;
}

} // namespace

FieldEditing::FieldEditing(QAbstractScrollArea& control, DwData& data, DwRenderer& renderer,
                           const StripView& strip, FrameSource frame)
    : QObject(&control), m_control(&control), m_viewport(control.viewport()),
      m_editor(newEditor(control.viewport())), m_data(data), m_renderer(renderer), m_strip(strip),
      m_frame(std::move(frame)) {
    // textEdited comes from the user's changes only, not from setText, so loading a cell does not
    // mark it as edited.
    connect(m_editor, &QLineEdit::textEdited, this, [this] { m_editDirty = true; });
    connect(&m_data, &DwData::rowsChanged, this, &FieldEditing::rowsChanged);
    connect(&m_data, &DwData::cellChanged, this, &FieldEditing::cellChanged);
    m_control->installEventFilter(this);
    m_viewport->installEventFilter(this);
    m_editor->installEventFilter(this);
}

void FieldEditing::detach() {
    m_control->removeEventFilter(this);
    m_viewport->removeEventFilter(this);
    m_editor->removeEventFilter(this);
    disconnect(&m_data, nullptr, this, nullptr);
}

// --- events --------------------------------------------------------------------------------

bool FieldEditing::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        return key(watched, static_cast<QKeyEvent*>(event));
    case QEvent::FocusIn:
        // When a cell can be edited, beginEdit hands the focus on to the editor.
        if (watched == m_control)
            beginEdit();
        return false;
    case QEvent::FocusOut:
        if (watched == m_editor)
            editorFocusOut(static_cast<QFocusEvent*>(event)->reason());
        return false;
    case QEvent::MouseButtonPress:
        // A press inside the editor is left to it, to place the cursor.
        return watched == m_viewport && mousePress(static_cast<QMouseEvent*>(event));
    default:
        return false;
    }
}

bool FieldEditing::key(QObject* watched, QKeyEvent* event) {
    // A key the editor does not take goes on to its parents, the viewport and then the control;
    // it was raised when it reached the editor, and the control handles it as its own (scrolling).
    if (watched == m_viewport) {
        m_passedOn = event;
        return false;
    }
    // Only the address identifies the event, and exchange clears it whatever the outcome, so a
    // later key at the same address is still raised.
    if (watched == m_control && std::exchange(m_passedOn, nullptr) == event)
        return false;
    const QPointer<FieldEditing> self(this);
    emit keyDown(virtual_key(*event), key_flags(*event));
    if (!self) // the handler destroyed the control, and with it this and the editor
        return true;
    return navigate(event);
}

// True consumes the key; false lets the editor type it or pass it on.
bool FieldEditing::navigate(QKeyEvent* event) {
    if (!m_editing)
        return false;
    if (m_accepting) // a refusal's message box is open or about to open: the field stays as it is
        return true;
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    switch (event->key()) {
    case Qt::Key_Tab:
        if (!plain)
            return false;
        moveBy(event->modifiers().testFlag(Qt::ShiftModifier) ? -1 : 1);
        return true;
    // Shift+Tab can arrive as this key or as Tab with Shift, so both step back.
    case Qt::Key_Backtab:
        moveBy(-1);
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const int row = m_currentRow + (event->key() == Qt::Key_Up ? -1 : 1);
        // The range is tested first: Up in row 1 is consumed without taking the text. After a
        // refusal no member is touched, since this may be gone.
        if (row >= 1 && row <= m_data.rowcount() && accepttext() == 1)
            moveTo(row, m_currentObject);
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
        accepttext();
        return true;
    default:
        return false;
    }
}

bool FieldEditing::mousePress(QMouseEvent* event) {
    const Definition* definition = m_data.definition();
    if (!definition || definition->print.preview || m_accepting)
        return false;
    const TabOrder::Stop stop = m_strip.fieldAt(event->position().toPoint(), m_tabOrder, m_frame());
    if (stop.object < 0)
        return false;
    const QPointer<FieldEditing> self(this);
    const int accepted = accepttext();
    if (!self) // the refusal box's events destroyed the control
        return true;
    // After a refusal the current cell stays, and the lines below return the focus to it.
    if (accepted == 1)
        moveTo(stop.row, stop.object);
    m_control->setFocus(Qt::MouseFocusReason);
    // Needed when the control already had the focus, as no FocusIn comes then; otherwise editing
    // has begun and this does nothing.
    beginEdit();
    return true;
}

void FieldEditing::editorFocusOut(Qt::FocusReason reason) {
    // A key noted at the viewport that did not reach the control must not match a later event.
    m_passedOn = nullptr;
    // A message box or another window taking the focus leaves the field as it is.
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || m_accepting)
        return;
    // The text is taken now and a refusal shown once Qt's focus change has ended: the events
    // under the box may destroy the widget taking the focus (this control, on a press on another
    // field), which Qt goes on using.
    if (std::optional<QString> refusal = takeText())
        QMetaObject::invokeMethod(
            this, [this, text = std::move(*refusal)] { showRefusal(text); }, Qt::QueuedConnection);
    // Editing ends even after a refusal, while m_accepting stays set until the queued box has
    // closed. The queued call is dropped if this is destroyed first.
    endEdit();
}

// --- the current cell ----------------------------------------------------------------------

void FieldEditing::definitionLoaded() {
    const Definition* definition = m_data.definition();
    // The order is built first, then the current object taken from it, and only then the row
    // adjusted, because rowsChanged may load the editor from that object.
    m_tabOrder = definition ? TabOrder(*definition) : TabOrder();
    m_currentObject = m_tabOrder.first();
    rowsChanged();
}

void FieldEditing::definitionChanged() {
    const Definition* definition = m_data.definition();
    if (definition && definition->print.preview)
        endEdit();
    placeEditor();
}

// Object -1 and row 0 mean that there is no current cell.
bool FieldEditing::editable() const {
    const Definition* definition = m_data.definition();
    return definition && !definition->print.preview && m_currentObject >= 0 && m_currentRow >= 1;
}

TabOrder::Stop FieldEditing::editedCell() const {
    return m_editing ? TabOrder::Stop{m_currentRow, m_currentObject} : TabOrder::Stop{};
}

int FieldEditing::getcolumn() const {
    const Definition* definition = m_data.definition();
    if (!definition || m_currentObject < 0 || m_currentRow < 1)
        return 0;
    return definition->objects[std::size_t(m_currentObject)].column;
}

int FieldEditing::setcolumn(int column) {
    const Definition* definition = m_data.definition();
    if (!definition)
        return -1;
    // The field is looked up before the text is taken, so an unknown column leaves the typed text
    // alone.
    const int object = m_tabOrder.objectForColumn(*definition, column);
    if (object < 0 || accepttext() != 1)
        return -1;
    moveTo(m_currentRow, object);
    return 1;
}

void FieldEditing::rowsChanged() {
    const int rows = m_data.rowcount();
    // Judged with the old row, before the clamp below: typed text survives only while its row
    // number exists. In row 5, when 3 rows remain, the text is dropped and the editor loads row 3;
    // otherwise it would be stored in the wrong row.
    m_editDirty = m_editDirty && m_currentRow >= 1 && m_currentRow <= rows;
    // Zero rows need their own case, as clamp is undefined when the upper bound is below the
    // lower.
    m_currentRow = rows == 0 ? 0 : std::clamp(m_currentRow, 1, rows);
    if (m_editing && m_currentRow == 0) {
        endEdit();
    } else if (m_editing) {
        if (!m_editDirty)
            loadEditor();
        placeEditor();
    }
}

void FieldEditing::cellChanged(int row, int column) {
    // The signal counts columns from 0, the definition from 1. Changes arriving while takeText
    // stores a value are skipped, as it reloads the editor itself; others replace what is being
    // typed.
    if (m_editing && !m_accepting && row == m_currentRow &&
        m_data.definition()->objects[std::size_t(m_currentObject)].column == column + 1)
        loadEditor();
}

// --- taking the text -----------------------------------------------------------------------

QString FieldEditing::fieldLabel(const ObjectDef& field) const {
    // The label of a column amount is the text of the object amount_t, or the column's own name
    // when there is none.
    const Definition& definition = *m_data.definition();
    const std::string& column = definition.columns[std::size_t(field.column - 1)].name;
    const std::string labelName = column + "_t";
    for (const ObjectDef& o : definition.objects) {
        if (o.kind == ObjectKind::Text && o.name == labelName)
            return QString::fromStdString(o.text);
    }
    return QString::fromStdString(column);
}

// Gives 1 also when there was nothing to take.
int FieldEditing::accepttext() {
    const std::optional<QString> refusal = takeText();
    if (!refusal)
        return 1;
    showRefusal(*refusal);
    return -1;
}

// No value means accepted or nothing to take. A returned message must go to showRefusal, which
// alone clears m_accepting after a refusal; without it the fields would stay blocked.
std::optional<QString> FieldEditing::takeText() {
    if (!m_editing || !m_editDirty || m_accepting)
        return std::nullopt;
    const Definition& definition = *m_data.definition();
    const ObjectDef& field = definition.objects[std::size_t(m_currentObject)];
    const int column = field.column - 1;
    const FieldInput input =
        read_field_input(m_editor->text(), definition.columns[std::size_t(column)].places);
    m_accepting = true;
    m_editDirty = false;
    if (input.status == FieldInput::Status::Accepted) {
        m_data.rows()->setItem(m_currentRow, column, input.value);
        // Shows the stored value instead of the typed one: 1.005 in a column with two places is
        // stored as 1.01.
        loadEditor();
        m_accepting = false;
        return std::nullopt;
    }
    // Nothing was stored, so this brings back the cell's former value.
    loadEditor();
    const RuntimeTexts& texts = runtime_texts();
    const QString& text =
        input.status == FieldInput::Status::TooLarge ? texts.inputTooLarge : texts.inputNotANumber;
    return text.arg(fieldLabel(field)) + texts.inputRestored;
}

void FieldEditing::showRefusal(const QString& text) {
    const QPointer<FieldEditing> self(this);
    messagebox(runtime_texts().inputErrorTitle, text, MessageIcon::Exclamation);
    if (self) // events under the box may have destroyed the control, and with it this
        m_accepting = false;
}

// --- moves and the editor ------------------------------------------------------------------

void FieldEditing::moveBy(int step) {
    if (accepttext() != 1)
        return;
    const TabOrder::Stop stop = m_tabOrder.move({m_currentRow, m_currentObject}, step, m_data.rowcount());
    moveTo(stop.row, stop.object);
}

// Neither checks the range nor takes the text; callers do both before. Without editing, only the
// current cell changes and the editor stays hidden.
void FieldEditing::moveTo(int row, int object) {
    m_currentRow = row;
    m_currentObject = object;
    m_editDirty = false;
    if (m_editing) {
        loadEditor();
        placeEditor();
        m_editor->selectAll();
    }
    m_viewport->update();
}

void FieldEditing::beginEdit() {
    if (!editable() || m_editing)
        return;
    // Set before the calls below, because placeEditor does nothing without it.
    m_editing = true;
    m_editDirty = false;
    loadEditor();
    placeEditor();
    m_editor->show();
    m_editor->setFocus(Qt::OtherFocusReason);
    m_editor->selectAll();
    m_viewport->update();
}

void FieldEditing::endEdit() {
    m_passedOn = nullptr;
    if (!m_editing)
        return;
    // Cleared before hide, which moves the focus away: editorFocusOut then finds no text to take,
    // and its own endEdit returns early.
    m_editing = false;
    m_editDirty = false;
    m_editor->hide();
    m_viewport->update();
}

// Needs a definition and a valid current object, which the callers ensure by calling it only while
// editing.
void FieldEditing::loadEditor() {
    const ObjectDef& field = m_data.definition()->objects[std::size_t(m_currentObject)];
    m_editor->setText(m_renderer.displayText(field, m_data.rows(), m_currentRow));
    m_editDirty = false;
}

void FieldEditing::placeEditor() {
    if (!m_editing)
        return;
    const ObjectDef& field = m_data.definition()->objects[std::size_t(m_currentObject)];
    const ViewFrame frame = m_frame();
    // Keeps the editor inside this border: a cell of 100 by 20 gives an editor of 96 by 16.
    const int inset = field.border == 2 ? 2 : 0;
    m_editor->setGeometry(
        m_strip.cellRect(m_currentRow, m_currentObject, frame).adjusted(inset, inset, -inset, -inset));
    m_editor->setFont(DwRenderer::font(field.font, frame.dpiY, m_control->logicalDpiY()));
    m_editor->setAlignment(DwRenderer::alignmentFlags(field.alignment));
    // Starts from the editor's own palette, so the transparent base is kept.
    QPalette p = m_editor->palette();
    p.setColor(QPalette::Text, color_from_number(field.textColor, m_control->palette()));
    m_editor->setPalette(p);
}

} // namespace vok::dw
