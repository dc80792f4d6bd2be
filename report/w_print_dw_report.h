#pragma once

#include "runtime/dw/data_window_control.h"

namespace vok {

// The report control of the preview window: a DataWindow control with its print event.
class w_print_dw_report : public dw::DataWindowControl {
public:
    // Prints what the control holds; with the flag, the platform shows its cancel dialog.
    int ue_print(bool ab_canceldlg);
};

} // namespace vok
