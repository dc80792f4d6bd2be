#pragma once

#include "runtime/ui/picture.h"
#include "runtime/ui/single_line_edit.h"
#include "runtime/ui/window.h"

namespace vok {

// The password entry sheet: the enter picture admits the user whose typed password, trimmed,
// matches the stored one, and switches to the step 1 screen.
class w_login : public Window {
public:
    w_login();

    void open() override;
    void p_2_clicked();

    Picture* p_2 = newControl<Picture>();
    SingleLineEdit* sle_1 = newControl<SingleLineEdit>();
    Picture* p_1 = newControl<Picture>();
};

} // namespace vok
