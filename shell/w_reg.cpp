#include "w_reg.h"

#include "runtime/app/standard_objects.h"
#include "runtime/core/trim.h"
#include "runtime/crypto/password_hash.h"
#include "runtime/ui/message_box.h"
#include "shell/globals.h"
#include "shell/switch_sheet.h"

namespace vok {
namespace {

constexpr long kNoRow = 100;

void setup_password_box(SingleLineEdit& box) {
    box.setPassword(true);
    box.setControlFont(
        {.face = "Tahoma", .textSize = -12, .weight = 400, .charSet = 0, .pitch = 2, .family = 2});
    box.setTextColor(33554432);
    box.setBorderStyle(5);
    box.setLimit(0);
}

// Rolls back the failed write and reports it with its prefix and the engine's text.
void report_failure(const QString& prefix) {
    sqlca.rollback();
    messagebox("Database Error!", prefix + sqlca.sqlErrText());
}

} // namespace

w_reg::w_reg() : Window("w_reg", WindowType::Main, 4690, 2736) {
    setBackColor(67108864);
    setIcon("AppIcon!");

    p_2->setPictureName(".\\bmp\\main\\btn_등록.jpg");
    p_2->setOriginalSize(true);
    p_2->setFocusRectangle(false);
    place(*p_2, {1605, 1664, 421, 284, 30});

    setup_password_box(*sle_2);
    place(*sle_2, {896, 1828, 640, 96, 20});

    setup_password_box(*sle_1);
    place(*sle_1, {896, 1680, 640, 96, 10});

    p_1->setPictureName(".\\bmp\\main\\main_bg2.jpg");
    p_1->setOriginalSize(true);
    p_1->setFocusRectangle(false);
    place(*p_1, {0, 0, 4681, 2728});

    p_2->onClicked(this, &w_reg::p_2_clicked);
}

void w_reg::open() {
    p_1->setPictureName(gs_cur_dir + "\\bmp\\main\\main_bg2.jpg");
    p_2->setPictureName(gs_cur_dir + "\\bmp\\main\\btn_등록.jpg");
}

void w_reg::p_2_clicked() {
    const QString lsnewpasswd1 = sle_1->text();
    const QString lsnewpasswd2 = sle_2->text();

    if (trim(lsnewpasswd1) != trim(lsnewpasswd2)) {
        messagebox("비밀번호 불일치", "비밀번호가 서로 일치하지 않습니다.");
        sle_1->setFocus();
        return;
    }
    // Pw holds the Argon2id hash of the password as the login compares it: trimmed.
    const QString lspwhash = hash_password(trim(lsnewpasswd1));

    bool lbinserted = false;
    if (trim(gs_pw).isEmpty()) {
        // The first row only: a table that already holds a row takes the update below.
        sqlca.execute("INSERT INTO User_Info ( Pw ) SELECT ? WHERE NOT EXISTS ( SELECT * FROM User_Info ) ",
                      {lspwhash});
        if (sqlca.sqlCode() < 0) {
            report_failure("[INSERT]");
            return;
        }
        lbinserted = sqlca.sqlCode() != kNoRow;
    }
    if (!lbinserted) {
        sqlca.execute("update User_Info SET Pw = ? ", {lspwhash});
        if (sqlca.sqlCode() < 0) {
            report_failure("[UPDATE]");
            return;
        }
    }
    sqlca.commit();
    if (sqlca.sqlCode() < 0) {
        report_failure("[COMMIT]");
        return;
    }
    switch_sheet("w_login");
}

} // namespace vok
