#pragma once

#include "runtime/ui/mdi_client.h"
#include "runtime/ui/window.h"
#include "shell/m_menu1.h"

namespace vok {

// The frame "Velkaro": every screen after the start window is one of its sheets, one at a time.
// Its open event shows the login when a password is stored, else the registration.
class w_main : public Window {
public:
    w_main();

    void open() override;

    MdiClient* mdi_1 = newControl<MdiClient>();

private:
    m_menu1 m_frameMenu;
};

} // namespace vok
