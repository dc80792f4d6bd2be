#pragma once

#include "runtime/ui/picture.h"
#include "runtime/ui/single_line_edit.h"
#include "runtime/ui/window.h"

namespace vok {

// The registration and change sheet: the register picture stores the new password, typed twice,
// as the one row of User_Info and switches to the login.
class w_reg : public Window {
public:
    w_reg();

    void open() override;
    void p_2_clicked();

    Picture* p_2 = newControl<Picture>();
    SingleLineEdit* sle_2 = newControl<SingleLineEdit>();
    SingleLineEdit* sle_1 = newControl<SingleLineEdit>();
    Picture* p_1 = newControl<Picture>();
};

} // namespace vok
