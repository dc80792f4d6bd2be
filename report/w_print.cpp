/*
 * Runs the print preview. The constructor places the controls and wires the two buttons; open()
 * then takes the source control from the message object, closes with an error if it is missing or
 * has no rows, and otherwise shares its rows with the report and fills in the logo, sex and
 * traits. Those last values come from globals, which must be set before the window opens. A print
 * click passes through ue_print and of_print to the report control.
 */
#include "w_print.h"

#include "runtime/app/standard_objects.h"
#include "runtime/ui/message_box.h"
#include "runtime/ui/window_registry.h"
#include "shell/globals.h"

namespace vok {
namespace {

// The ten trait cells of the report and the globals they show, in the order they are filled.
struct TraitCell {
    // Must match a value cell name in the trait rows of dw_print.
    const char* cell;
    // A pointer, so the global is read when the cell is filled and not when this table is set up.
    const Decimal* trait;
};

const TraitCell kTraitCells[] = {
    {"t_20", &gdec_a}, {"t_21", &gdec_b}, {"t_22", &gdec_c}, {"t_23", &gdec_d}, {"t_24", &gdec_e},
    {"t_25", &gdec_f}, {"t_26", &gdec_g}, {"t_27", &gdec_h}, {"t_28", &gdec_i}, {"t_29", &gdec_j},
};

} // namespace

w_print::w_print() : Window("w_print", WindowType::Response, 3122, 2780) {
    settitlebar(true);
    settitle("미리보기");
    setcontrolmenu(true);
    setbackcolor(67108864);
    seticon("AppIcon!");
    setcenter(true);

    p_3->setpicturename(".\\bmp\\sub02\\btn_종료.jpg");
    p_3->setfocusrectangle(false);
    place(*p_3, {2656, 20, 421, 128});

    p_1->setpicturename(".\\bmp\\sub02\\btn_print.gif");
    p_1->setfocusrectangle(false);
    place(*p_1, {2203, 20, 421, 128});

    dw_report->setvscrollbar(true);
    dw_report->sethscrollbar(false);
    dw_report->setborder(true);
    dw_report->setborderstyle(5);
    place(*dw_report, {27, 172, 3054, 2504});

    p_2->setpicturename(".\\bmp\\sub02\\sub_mbg3.jpg");
    p_2->setfocusrectangle(false);
    place(*p_2, {27, 4, 4338, 2700});

    p_1->onClicked(this, &w_print::p_1_clicked);
    p_3->onClicked(this, &w_print::p_3_clicked);
}

void w_print::open() {
    // The constructor's picture paths are relative to the working directory; these start from
    // gs_cur_dir instead.
    p_1->setpicturename(gs_cur_dir + "\\bmp\\sub02\\btn_print.gif");
    p_2->setpicturename(gs_cur_dir + "\\bmp\\sub02\\sub_mbg3.jpg");
    p_3->setpicturename(gs_cur_dir + "\\bmp\\sub02\\btn_종료.jpg");

    // Anything but a DataWindow control counts as no control.
    idw_source = qobject_cast<dw::DataWindowControl*>(message.powerObjectParm());
    if (!idw_source) {
        messagebox("인쇄오류", "원본 데이터윈도우 컨트롤이 전달되어야 합니다.", MessageIcon::Exclamation);
        ue_close();
        // Needed after the close request: the code below dereferences idw_source.
        return;
    }
    if (idw_source->rowcount() < 1) {
        messagebox("인쇄오류", "인쇄할 자료가 없습니다.", MessageIcon::Exclamation);
        ue_close();
        return;
    }

    // Has to come first, because the two calls after it address objects such as p_1 and t_33
    // inside the data object it loads.
    of_changereportdw();
    setLogoAndOrientation();
    setSexAndTraits();
}

void w_print::ue_close() {
    close_window(this);
}

// Returns 1, or -1 when gsreportdw is null or empty or the sharing fails. Redrawing is off
// meanwhile, so each way out has to turn it on again.
int w_print::of_changereportdw() {
    const QString ls_dataobject = gsreportdw;
    QString ls_modify;

    setredraw(false);
    if (ls_dataobject.isNull() || ls_dataobject == "") {
        messagebox("인쇄오류", "[" + ls_dataobject + "]은 존재하지 않는 양식입니다.",
                   MessageIcon::Exclamation);
        setredraw(true);
        return -1;
    }
    // The layout must be in place before the rows are shared into it and its print properties are
    // modified.
    dw_report->setdataobject(ls_dataobject);
    if (idw_source->sharedata(*dw_report) != 1) {
        messagebox("DW공유 실패", ls_dataobject + "오브젝트와의 공유가 실패했습니다.",
                   MessageIcon::Exclamation);
        setredraw(true);
        return -1;
    }
    ls_modify = QStringLiteral(" datawindow.print.margin.left = '250' ") +
                " datawindow.print.margin.right = '250' " + " datawindow.print.margin.top = '150' " +
                " datawindow.print.margin.bottom = '150' " + "datawindow.print.preview = Yes";
    dw_report->modify(ls_modify);
    ls_modify = " datawindow.print.preview.zoom = '84' ";
    dw_report->modify(ls_modify);
    setredraw(true);
    return 1;
}

void w_print::setLogoAndOrientation() {
    dw_report->object("p_1").setFilename(gs_cur_dir + "\\bmp\\sub02\\nuv_logo.JPG");
    dw_report->setprintorientation(2);
}

// A code other than "1", "2" or "3" leaves the sex cell blank.
void w_print::setSexAndTraits() {
    QString lssex = "";
    if (gs_sex == "1")
        lssex = "한우거세";
    else if (gs_sex == "2")
        lssex = "한우암소";
    else if (gs_sex == "3")
        lssex = "한우수소";
    dw_report->object("t_33").setText(lssex);

    for (const TraitCell& cell : kTraitCells)
        dw_report->object(cell.cell).setText(QString::fromStdString(cell.trait->toString()));
}

void w_print::p_1_clicked() {
    ue_print();
}

void w_print::p_3_clicked() {
    ue_close();
}

int w_print::ue_print() {
    return of_print(true);
}

int w_print::of_print(bool ab_canceldlg) {
    dw_report->ue_print(ab_canceldlg);
    return 1;
}

} // namespace vok
