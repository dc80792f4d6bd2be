#pragma once

#include "runtime/dw/data_window_control.h"
#include "runtime/ui/picture.h"
#include "screens/screen_window.h"

namespace vok {

// Step 1: the sex class, chosen by three picture buttons and kept in gs_sex, and the entry form
// of the ten traits. Next copies the form into gdec_a .. gdec_j and switches to the result
// table; previous switches to the password change; exit closes the frame.
class w_step_1 : public ScreenWindow {
public:
    w_step_1();

    void open() override;
    void p_8_clicked();
    void p_14_clicked();
    void p_13_clicked();
    void p_3_clicked();
    void p_4_clicked();
    void p_5_clicked();
    void dw_1_ue_dwkeydown(int key, unsigned long keyflags);

    Picture p_14;
    Picture p_13;
    Picture p_12;
    Picture p_11;
    Picture p_10;
    Picture p_8;
    Picture p_7;
    Picture p_6;
    Picture p_5;
    Picture p_4;
    Picture p_3;
    dw::DataWindowControl dw_1;
    Picture p_1;
    Picture p_9;
    Picture p_2;

private:
    // Shows the button of class `k` selected and the two others plain.
    void showSexClass(const QString& k);
    void chooseSexClass(const QString& k);
};

} // namespace vok
