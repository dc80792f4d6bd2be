#pragma once

#include <QLineEdit>

#include <functional>

namespace vok::dw {

// The in-place edit of the current field. Every key press goes first to the key handler of the
// control that owns it (which also takes Tab and Shift+Tab); the keys it leaves are typed.
class FieldEditor : public QLineEdit {
    Q_OBJECT

public:
    using KeyHandler = std::function<bool(QKeyEvent*)>;
    using FocusOutHandler = std::function<void(Qt::FocusReason)>;

    FieldEditor(QWidget* parent, KeyHandler keyHandler, FocusOutHandler focusOutHandler);

protected:
    bool event(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    KeyHandler m_keyHandler;
    FocusOutHandler m_focusOutHandler;
};

} // namespace vok::dw
