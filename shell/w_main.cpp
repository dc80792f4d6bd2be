#include "w_main.h"

#include "runtime/app/standard_objects.h"
#include "shell/switch_sheet.h"

#include <cstdint>

namespace vok {

w_main::w_main() : Window("w_main", WindowType::Mdi, 4695, 2852) {
    settitle("Velkaro");
    setMenu(m_frameMenu);
    settitlebar(true);
    setcontrolmenu(true);
    setminbox(true);
    setmaxbox(true);
    setresizable(true);
    setcenter(true);
    setbackcolor(67108864);
    seticon("AppIcon!");

    mdi_1->setbackcolor(268435456);
    setMdiClient(*mdi_1);
}

void w_main::open() {
    std::int16_t linumofrows = 0;

    // The result code is not examined: a failed count leaves 0, and the registration opens.
    sqlca.selectInto("SELECT COUNT ( pw ) FROM User_Info ", {}, linumofrows);
    if (linumofrows > 0)
        switch_sheet("w_login");
    else
        switch_sheet("w_reg");
}

} // namespace vok
