#pragma once

#include "report/w_print_dw_report.h"
#include "runtime/ui/picture.h"
#include "runtime/ui/window.h"

#include <QPointer>

namespace vok {

// The preview window "미리보기": shows the result table it was opened with as the report
// dw_print in print preview, prints it and closes. Modal, so the table it shares stays put.
class w_print : public Window {
public:
    w_print();

    void open() override;
    void ue_close();
    int ue_print();
    int of_print(bool ab_canceldlg);
    int of_changereportdw();
    void p_1_clicked();
    void p_3_clicked();

    Picture* p_3 = newControl<Picture>();
    Picture* p_1 = newControl<Picture>();
    w_print_dw_report* dw_report = newControl<w_print_dw_report>();
    Picture* p_2 = newControl<Picture>();

    // The result table handed over at open; it belongs to the screen that opened the preview.
    QPointer<dw::DataWindowControl> idw_source;

private:
    void setLogoAndOrientation();
    void setSexAndTraits();
};

} // namespace vok
