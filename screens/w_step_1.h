#pragma once

#include "runtime/ui/picture.h"
#include "runtime/ui/window.h"

namespace vok {

// PLACEHOLDER until the step 1 screen is built: the sheet that the login switches to, showing
// only its background.
class w_step_1 : public Window {
public:
    w_step_1();

    void open() override;

    Picture p_2;
};

} // namespace vok
