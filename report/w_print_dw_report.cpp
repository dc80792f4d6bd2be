/*
 * Passes the print request and its cancel flag to the base control.
 */
#include "w_print_dw_report.h"

namespace vok {

int w_print_dw_report::ue_print(bool ab_canceldlg) {
    return print(ab_canceldlg);
}

} // namespace vok
