#pragma once

#include "model/coefficient_set.h"
#include "runtime/dw/data_window_control.h"
#include "runtime/ui/picture.h"
#include "screens/screen_window.h"

namespace vok {

// Step 2: the result table, filled in the open event by the model of the sex class in gs_sex.
// Previous goes back to step 1 and writes the traits back into its form; exit closes the frame.
class w_step_2 : public ScreenWindow {
public:
    w_step_2();

    void open() override;
    void p_1_clicked();
    void p_8_clicked();
    void p_3_clicked();

    // The model functions of the steer, cow and bull classes.
    void f_simul_1();
    void f_simul_2();
    void f_simul_3();

    Picture* p_6 = newControl<Picture>();
    Picture* p_3 = newControl<Picture>();
    Picture* p_11 = newControl<Picture>();
    Picture* p_10 = newControl<Picture>();
    Picture* p_12 = newControl<Picture>();
    Picture* p_1 = newControl<Picture>();
    Picture* p_8 = newControl<Picture>();
    dw::DataWindowControl* dw_1 = newControl<dw::DataWindowControl>();
    Picture* p_9 = newControl<Picture>();
    Picture* p_2 = newControl<Picture>();

private:
    // Evaluates `set` over gdec_a .. gdec_j into row 1 of dw_1; a failure is a run-time error
    // of `function`.
    void simulate(const coefficient_set& set, const QString& function);
};

} // namespace vok
