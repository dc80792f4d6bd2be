/*
 * Defines the variables the windows share and gives them their starting values, which the
 * application's constructor does before its open event runs.
 */
#include "globals.h"

namespace vok {

QString gs_cur_dir;
QString gs_sex;
QString gsreportdw;
QString gs_pw;
Decimal gdec_a;
Decimal gdec_b;
Decimal gdec_c;
Decimal gdec_d;
Decimal gdec_e;
Decimal gdec_f;
Decimal gdec_g;
Decimal gdec_h;
Decimal gdec_i;
Decimal gdec_j;
Decimal gdec_k;
QPointer<Window> gs_winname;

void initialize_globals() {
    // The loop goes through addresses, so each assignment reaches the global itself.
    for (QString* text : {&gs_cur_dir, &gs_sex, &gsreportdw, &gs_pw})
        *text = QStringLiteral(""); // empty, not null
    for (Decimal* number :
         {&gdec_a, &gdec_b, &gdec_c, &gdec_d, &gdec_e, &gdec_f, &gdec_g, &gdec_h, &gdec_i, &gdec_j, &gdec_k})
        *number = Decimal::fromInt(0);
    gs_winname = nullptr;
}

} // namespace vok
