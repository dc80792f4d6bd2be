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

    Picture* p_14 = newControl<Picture>();
    Picture* p_13 = newControl<Picture>();
    Picture* p_12 = newControl<Picture>();
    Picture* p_11 = newControl<Picture>();
    Picture* p_10 = newControl<Picture>();
    Picture* p_8 = newControl<Picture>();
    Picture* p_7 = newControl<Picture>();
    Picture* p_6 = newControl<Picture>();
    Picture* p_5 = newControl<Picture>();
    Picture* p_4 = newControl<Picture>();
    Picture* p_3 = newControl<Picture>();
    dw::DataWindowControl* dw_1 = newControl<dw::DataWindowControl>();
    Picture* p_1 = newControl<Picture>();
    Picture* p_9 = newControl<Picture>();
    Picture* p_2 = newControl<Picture>();

private:
    // Shows the button of class `k` selected and the two others plain.
    void showSexClass(const QString& k);
    void chooseSexClass(const QString& k);
};

} // namespace vok
