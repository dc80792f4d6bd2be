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
    setBackColor(67108864);
    setIcon("AppIcon!");

    p_2->setPictureName(".\\bmp\\main\\btn_들어가기.jpg");
    p_2->setOriginalSize(true);
    p_2->setFocusRectangle(false);
    place(*p_2, {1605, 1660, 421, 136, 20});

    sle_1->setPassword(true);
    sle_1->setControlFont(
        {.face = "맑은 고딕", .textSize = -12, .weight = 400, .charSet = 129, .pitch = 2, .family = 3});
    sle_1->setTextColor(33554432);
    sle_1->setBorder(false);
    sle_1->setBorderStyle(5);
    sle_1->setLimit(0);
    place(*sle_1, {896, 1680, 640, 96, 10});

    p_1->setPictureName(".\\bmp\\main\\main_bg1.jpg");
    p_1->setOriginalSize(true);
    p_1->setFocusRectangle(false);
    place(*p_1, {0, 0, 4681, 2728});

    p_2->onClicked(this, &w_login::p_2_clicked);
}

void w_login::open() {
    p_1->setPictureName(gs_cur_dir + "\\bmp\\main\\main_bg1.jpg");
    p_2->setPictureName(gs_cur_dir + "\\bmp\\main\\btn_들어가기.jpg");
}

void w_login::p_2_clicked() {
    const QString lspasswd = trim(sle_1->text());
    std::optional<QString> lscheckpasswd;

    sqlca.selectInto("select Pw from User_Info ", {}, lscheckpasswd);
    if (sqlca.sqlCode() < 0) {
        messagebox("Database Error!", sqlca.sqlErrText());
        return;
    }
    if (sqlca.sqlCode() > 0) {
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
    gs_pw = lspasswd;
    switch_sheet("w_step_1");
}

} // namespace vok
