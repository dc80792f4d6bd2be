#pragma once

#include "runtime/decimal.h"
#include "runtime/ui/window.h"

#include <QPointer>
#include <QString>

namespace vok {

// The global variables of the application object vok, in declaration order. The application's
// create event sets them to their initial values: strings empty, decimals 0, gs_winname no
// window. The standard objects (sqlca, message, ...) are in runtime/app/standard_objects.h.
extern QString gs_cur_dir;
extern QString gs_sex;
extern QString gsreportdw;
extern QString gs_pw;
extern Decimal gdec_a;
extern Decimal gdec_b;
extern Decimal gdec_c;
extern Decimal gdec_d;
extern Decimal gdec_e;
extern Decimal gdec_f;
extern Decimal gdec_g;
extern Decimal gdec_h;
extern Decimal gdec_i;
extern Decimal gdec_j;
extern Decimal gdec_k;
// The sheet shown in the frame; only switch_sheet reads and writes it.
extern QPointer<Window> gs_winname;

// Sets every global to its initial value.
void initialize_globals();

} // namespace vok
