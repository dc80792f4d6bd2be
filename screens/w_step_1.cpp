/*
 * Runs the first evaluation step: three picture buttons choose the sex class and a one-row form
 * takes the ten traits. The constructor builds the screen and connects clicks and keys; open()
 * then loads the pictures, gives the form its row and shows the class held in gs_sex. A class
 * click writes gs_sex at once, but trait values stay in the form until p_8_clicked copies them to
 * the globals and switches to w_step_2.
 */
#include "w_step_1.h"

#include "runtime/app/standard_objects.h"
#include "runtime/core/trim.h"
#include "runtime/input/keybd_event.h"
#include "runtime/input/virtual_key.h"
#include "runtime/ui/window_registry.h"
#include "screens/trait_globals.h"
#include "shell/globals.h"
#include "shell/switch_sheet.h"

namespace vok {
namespace {

// The sex buttons: class code, selected image, plain image.
struct SexButton {
    // A pointer to member, so one constant table serves any instance; showSexClass applies it to
    // this.
    Picture* w_step_1::*button;
    const char* code;
    const char* selected;
    const char* plain;
};

// clang-format off
constexpr SexButton kSexButtons[] = {
    {&w_step_1::p_3, "1", "\\bmp\\sub01\\btn_m01_o.jpg", "\\bmp\\sub01\\btn_m01.jpg"},
    {&w_step_1::p_4, "2", "\\bmp\\sub01\\btn_m02_o.jpg", "\\bmp\\sub01\\btn_m02.jpg"},
    {&w_step_1::p_5, "3", "\\bmp\\sub01\\btn_m03_o.jpg", "\\bmp\\sub01\\btn_m03.jpg"},
};
// clang-format on

} // namespace

w_step_1::w_step_1() : ScreenWindow("w_step_1", WindowType::Main, 4635, 2736) {
    setbackcolor(67108864);
    seticon("AppIcon!");

    // front to back
    placePicture(*p_14, {3077, 1200, 421, 128}, kStretched, "\\bmp\\sub02\\btn_prev.gif");
    placePicture(*p_13, {4018, 1200, 421, 128}, kOwnSize, "\\bmp\\sub02\\btn_종료.jpg");
    placePicture(*p_12, {105, 2428, 1696, 304}, kOwnSize, "\\bmp\\sub01\\하단텍스트1.jpg");
    placePicture(*p_11, {3762, 2472, 805, 236}, kOwnSize, "\\bmp\\sub02\\logo.jpg");
    placePicture(*p_10, {1824, 2612, 1033, 88}, kOwnSize, "\\bmp\\sub02\\copyright.jpg");
    placePicture(*p_8, {3547, 1200, 421, 128}, kOwnSize, "\\bmp\\sub02\\btn_next.gif");
    placePicture(*p_7, {105, 1228, 1271, 88}, kOwnSize, "\\bmp\\sub02\\sub_tit03.jpg");
    placePicture(*p_6, {105, 48, 1449, 156}, kOwnSize, "\\bmp\\sub01\\해당성별클릭.jpg");
    placePicture(*p_5, {3406, 688, 997, 376}, kStretched, "\\bmp\\sub01\\btn_m03.jpg");
    placePicture(*p_4, {2322, 688, 997, 376}, kStretched, "\\bmp\\sub01\\btn_m02.jpg");
    placePicture(*p_3, {1239, 688, 997, 376}, kOwnSize, "\\bmp\\sub01\\btn_m01_o.jpg");

    // Found by name, so dw_step_1 has to be registered before this window is constructed.
    dw_1->setdataobject("dw_step_1");
    dw_1->setborder(false);
    dw_1->setborderstyle(5);
    dw_1->setlivescroll(true);
    dw_1->settitle("none");
    dw_1->sethscrollbar(false);
    dw_1->setvscrollbar(false);
    place(*dw_1, {279, 1500, 4101, 784, 10});

    // The large background pictures come last because later controls lie further back; placed
    // earlier, they would cover the buttons and the form.
    placePicture(*p_1, {133, 244, 4352, 924}, kOwnSize, "\\bmp\\sub01\\sub_mbg1_2.jpg");
    placePicture(*p_9, {114, 1340, 4379, 1092}, kStretched, "\\bmp\\sub02\\서브내용_1.gif");
    placePicture(*p_2, {9, 0, 4681, 3072}, kOwnSize, "\\bmp\\sub02\\sub_mbg3.jpg");

    p_8->onClicked(this, &w_step_1::p_8_clicked);
    p_14->onClicked(this, &w_step_1::p_14_clicked);
    p_13->onClicked(this, &w_step_1::p_13_clicked);
    p_3->onClicked(this, &w_step_1::p_3_clicked);
    p_4->onClicked(this, &w_step_1::p_4_clicked);
    p_5->onClicked(this, &w_step_1::p_5_clicked);
    connect(dw_1, &dw::DataWindowControl::dwKeyDown, this, &w_step_1::dw_1_ue_dwkeydown);
}

void w_step_1::open() {
    // Has to run before showSexClass, since it puts p_3, p_4 and p_5 back to their design images.
    loadPictures({p_1, p_2, p_3, p_4, p_5, p_6, p_7, p_8, p_9, p_10, p_11, p_12, p_13});
    dw_1->settransobject(sqlca);
    dw_1->reset();
    // Row 0 means append, so after the reset the form has exactly row 1, the row that p_8_clicked
    // reads.
    dw_1->insertrow(0);
    // With no class chosen yet, "1" is stored without touching the images, because the design
    // already shows p_3 selected.
    if (trim(gs_sex).isEmpty())
        gs_sex = "1";
    else if (gs_sex == "1" || gs_sex == "2" || gs_sex == "3")
        showSexClass(gs_sex);
}

void w_step_1::p_8_clicked() {
    // Text still being edited is not yet in the row; without this the last field typed would be
    // read with its old value.
    dw_1->accepttext();
    for (const TraitGlobal& trait : trait_globals())
        *trait.value = dw_1->getitemdecimal(1, trait.column);
    switch_sheet("w_step_2");
}

void w_step_1::p_14_clicked() {
    switch_sheet("w_reg");
}

void w_step_1::p_13_clicked() {
    // The close only defers deletion, so this handler can still return normally; with no w_main
    // open the call just returns -1.
    close_window("w_main");
}

void w_step_1::p_3_clicked() {
    chooseSexClass("1");
}

void w_step_1::p_4_clicked() {
    chooseSexClass("2");
}

void w_step_1::p_5_clicked() {
    chooseSexClass("3");
}

void w_step_1::showSexClass(const QString& k) {
    // Sets all three images each time, so the previous choice is cleared: "2" gives p_4 its _o
    // image and p_3 and p_5 their plain ones.
    for (const SexButton& b : kSexButtons)
        (this->*b.button)->setpicturename(run_folder_file(k == b.code ? b.selected : b.plain));
}

void w_step_1::chooseSexClass(const QString& k) {
    showSexClass(k);
    gs_sex = k;
}

// The arrow keys walk the fields in tab order: down types a Tab, up a Shift+Tab.
void w_step_1::dw_1_ue_dwkeydown(int key, unsigned long) {
    const long ll_col = dw_1->getcolumn();
    if (key == kVkUp) {
        // Column numbers follow the tab order here, so column 1 is the first field and Up does
        // nothing there; from column 3 it goes to 2.
        if (ll_col > 1) {
            keybd_event(kVkShift, 0, 0, 0);
            keybd_event(kVkTab, 0, 0, 0);
            // Without this release Shift would stay down and affect the keys typed next.
            keybd_event(kVkShift, 0, kKeyEventKeyUp, 0);
        }
    } else if (key == kVkDown) {
        keybd_event(kVkTab, 0, 0, 0);
    }
}

} // namespace vok
