#pragma once

#include "runtime/ui/control_font.h"

#include <QLineEdit>

namespace vok {

// The single-line edit: text(), setText() and setFocus() as usual, and the design properties.
// Border style 5 is the lowered 3D border, drawn when the border is on.
class SingleLineEdit : public QLineEdit {
public:
    SingleLineEdit();

    // Masked entry: every typed character shows as the mask character.
    void setpassword(bool on);
    void setControlFont(const ControlFont& design);
    void settextcolor(long color);
    void setborder(bool on);
    void setborderstyle(int style) { m_borderStyle = style; }
    int borderstyle() const { return m_borderStyle; }
    // The most characters it takes; 0 for no limit.
    void setlimit(int limit);

private:
    int m_borderStyle = 0;
};

} // namespace vok
