/*
 * Shows the model's result table and leads on to printing or back to the traits. The open event
 * gives dw_1 one empty row and picks a coefficient set by gs_sex; simulate then runs the model
 * over the trait globals and stores its values in that row. The traits stay in the globals, so
 * going back only has to copy them into the step 1 form.
 */
#include "w_step_2.h"

#include "model/model_run.h"
#include "runtime/app/runtime_error.h"
#include "runtime/app/standard_objects.h"
#include "runtime/ui/window_registry.h"
#include "screens/result_table_store.h"
#include "screens/trait_globals.h"
#include "screens/w_step_1.h"
#include "shell/globals.h"
#include "shell/switch_sheet.h"

namespace vok {
namespace {

// Called for a run that did not complete. The store and none cases share the last text, so every
// path returns a message that names the column.
QString failure_text(const run_outcome& outcome) {
    const QString column =
        QString::fromLatin1(outcome.column_name().data(), qsizetype(outcome.column_name().size()));
    switch (outcome.failure) {
    case model_failure::arithmetic:
        return QStringLiteral("[%1] 계산 값이 숫자의 범위를 벗어났습니다.").arg(column);
    case model_failure::rounding:
        return QStringLiteral("[%1] 계산 값을 반올림하지 못했습니다.").arg(column);
    case model_failure::store:
    case model_failure::none:
        break;
    }
    return QStringLiteral("[%1] 계산 값을 결과표에 넣지 못했습니다.").arg(column);
}

} // namespace

w_step_2::w_step_2() : ScreenWindow("w_step_2", WindowType::Main, 4594, 2736) {
    setbackcolor(67108864);
    seticon("AppIcon!");

    // front to back
    placePicture(*p_6, {105, 48, 1271, 156}, kOwnSize, "\\bmp\\sub02\\Tamsivo.jpg");
    placePicture(*p_3, {3991, 96, 421, 128}, kStretched, "\\bmp\\sub02\\btn_종료.jpg");
    placePicture(*p_11, {3634, 2416, 805, 236}, kStretched, "\\bmp\\sub02\\logo.jpg");
    placePicture(*p_10, {1824, 2612, 1033, 88}, kStretched, "\\bmp\\sub02\\copyright.jpg");
    placePicture(*p_12, {105, 2348, 2235, 284}, kStretched, "\\bmp\\sub02\\하단텍스트2.jpg");
    placePicture(*p_1, {3049, 100, 421, 128}, kOwnSize, "\\bmp\\sub02\\btn_print.gif");
    placePicture(*p_8, {3515, 100, 421, 128}, kStretched, "\\bmp\\sub02\\btn_prev.gif");

    dw_1->setdataobject("dw_step_2");
    dw_1->setborder(false);
    dw_1->sethscrollbar(true);
    dw_1->setvscrollbar(true);
    dw_1->setlivescroll(true);
    place(*dw_1, {329, 320, 3863, 1916, 10});

    // Placed after dw_1 and so behind it: the table, x 329 to 4192 and y 320 to 2236, lies wholly
    // inside this panel, x 119 to 4448 and y 252 to 2376.
    placePicture(*p_9, {119, 252, 4329, 2124}, kStretched, "\\bmp\\sub02\\서브내용_1.gif");
    placePicture(*p_2, {5, 0, 4594, 3072}, kStretched, "\\bmp\\sub02\\sub_mbg3.jpg");

    p_1->onClicked(this, &w_step_2::p_1_clicked);
    p_8->onClicked(this, &w_step_2::p_8_clicked);
    p_3->onClicked(this, &w_step_2::p_3_clicked);
}

void w_step_2::open() {
    loadPictures({p_1, p_2, p_3, p_6, p_8, p_9, p_10, p_11, p_12});
    dw_1->settransobject(sqlca);
    dw_1->reset();
    // After the reset the table is empty, so the row added here is row 1, the one the model fills.
    // A gs_sex other than 1, 2 or 3 runs no model and leaves it unfilled.
    dw_1->insertrow(0);
    if (gs_sex == "1")
        f_simul_1();
    else if (gs_sex == "2")
        f_simul_2();
    else if (gs_sex == "3")
        f_simul_3();
}

void w_step_2::p_1_clicked() {
    dw_1->accepttext();
    gsreportdw = "dw_print";
    open_with_parm("w_print", dw_1);
}

void w_step_2::p_8_clicked() {
    switch_sheet("w_step_1");
    // This sheet has closed: from here on only the new step 1 sheet and the globals.
    auto* step1 = find_window_as<w_step_1>("w_step_1");
    if (!step1) {
        runtime_error("w_step_2", "p_8->clicked", QStringLiteral("w_step_1 창이 열려 있지 않습니다."));
        return;
    }
    // Runs after the new sheet's open event, so these values replace whatever that event put in
    // row 1.
    for (const TraitGlobal& trait : trait_globals())
        step1->dw_1->setitem(1, trait.column, *trait.value);
}

void w_step_2::p_3_clicked() {
    close_window("w_main");
}

void w_step_2::f_simul_1() {
    simulate(steer_coefficients(), "f_simul_1");
}

void w_step_2::f_simul_2() {
    simulate(cow_coefficients(), "f_simul_2");
}

void w_step_2::f_simul_3() {
    simulate(bull_coefficients(), "f_simul_3");
}

// The function argument is the name of the calling f_simul method, so that an error points to the
// model that was chosen and not to this shared helper.
void w_step_2::simulate(const coefficient_set& set, const QString& function) {
    ResultTableStore store(*dw_1);
    const run_outcome outcome = run_model(set, traits_from_globals(), store);
    if (!outcome.completed())
        runtime_error(className(), function, failure_text(outcome));
}

} // namespace vok
