/*
 * Checks the typed password against the hash in User_Info and opens step 1 on a match. The click
 * handler takes the failures in turn, from database error and missing row to lack of memory and
 * mismatch; each shows a message and returns, so gs_pw is set and the sheet switched only after a
 * match.
 */
#include "w_login.h"

#include "runtime/app/standard_objects.h"
#include "runtime/core/trim.h"
#include "runtime/crypto/password_hash.h"
#include "runtime/ui/message_box.h"
#include "shell/globals.h"
#include "shell/switch_sheet.h"

#include <optional>

namespace vok {

w_login::w_login() : Window("w_login", WindowType::Main, 4690, 2736) {
    setbackcolor(67108864);
    seticon("AppIcon!");

    p_2->setpicturename(".\\bmp\\main\\btn_들어가기.jpg");
    p_2->setoriginalsize(true);
    p_2->setfocusrectangle(false);
    place(*p_2, {1605, 1660, 421, 136, 20});

    sle_1->setpassword(true);
    sle_1->setControlFont(
        {.face = "맑은 고딕", .textSize = -12, .weight = 400, .charSet = 129, .pitch = 2, .family = 3});
    sle_1->settextcolor(33554432);
    sle_1->setborder(false);
    sle_1->setborderstyle(5);
    sle_1->setlimit(0);
    place(*sle_1, {896, 1680, 640, 96, 10});

    p_1->setpicturename(".\\bmp\\main\\main_bg1.jpg");
    p_1->setoriginalsize(true);
    p_1->setfocusrectangle(false);
    place(*p_1, {0, 0, 4681, 2728});

    p_2->onClicked(this, &w_login::p_2_clicked);
}

void w_login::open() {
    // The constructor's paths are relative to the current directory; these start from the
    // directory noted at start-up, so a later change of directory does not affect them.
    p_1->setpicturename(gs_cur_dir + "\\bmp\\main\\main_bg1.jpg");
    p_2->setpicturename(gs_cur_dir + "\\bmp\\main\\btn_들어가기.jpg");
}

void w_login::p_2_clicked() {
    const QString lspasswd = trim(sle_1->text());
    std::optional<QString> lscheckpasswd;

    sqlca.selectInto("select Pw from User_Info ", {}, lscheckpasswd);
    if (sqlca.sqlcode() < 0) {
        messagebox("Database Error!", sqlca.sqlerrtext());
        return;
    }
    // A positive code means that no row was found; the user reads the same text as for a wrong
    // password.
    if (sqlca.sqlcode() > 0) {
        messagebox("시작 불가", "비밀번호가 일치하지 않습니다.", MessageIcon::StopSign);
        sle_1->setFocus();
        return;
    }
    // Pw holds the Argon2id hash of the registered password, trimmed; a null Pw admits nobody.
    const PasswordCheck check =
        lscheckpasswd ? check_password(lspasswd, *lscheckpasswd) : PasswordCheck::Mismatch;
    if (check == PasswordCheck::NoMemory) {
        messagebox("시작 불가", "메모리가 부족하여 비밀번호를 확인하지 못했습니다.", MessageIcon::StopSign);
        sle_1->setFocus();
        return;
    }
    if (check != PasswordCheck::Match) {
        messagebox("시작 불가", "비밀번호가 일치하지 않습니다.", MessageIcon::StopSign);
        sle_1->setFocus();
        return;
    }
    // Kept for w_reg, which updates the stored password when gs_pw is not blank and otherwise
    // tries a first registration.
    gs_pw = lspasswd;
    switch_sheet("w_step_1");
}

} // namespace vok
