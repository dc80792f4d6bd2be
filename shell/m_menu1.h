#pragma once

#include "runtime/ui/menu.h"

namespace vok {

// The frame's menu: one item, m_menu ("menu"), made invisible when the menu is created; no
// scripts, so the frame offers no menu command.
class m_menu1 : public Menu {
public:
    m_menu1();
};

} // namespace vok
