#include "field_editor.h"

#include <QKeyEvent>

namespace vok::dw {

FieldEditor::FieldEditor(QWidget* parent, KeyHandler keyHandler, FocusOutHandler focusOutHandler)
    : QLineEdit(parent), m_keyHandler(std::move(keyHandler)), m_focusOutHandler(std::move(focusOutHandler)) {
    setFrame(false);
    setAutoFillBackground(false);
    QPalette p = palette();
    p.setColor(QPalette::Base, Qt::transparent);
    setPalette(p);
}

bool FieldEditor::event(QEvent* event) {
    // Tab and Shift+Tab are taken here, before QWidget would move the focus with them.
    if (event->type() == QEvent::KeyPress && m_keyHandler(static_cast<QKeyEvent*>(event)))
        return true;
    return QLineEdit::event(event);
}

void FieldEditor::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    m_focusOutHandler(event->reason());
}

} // namespace vok::dw
