#include "w_reg.h"

#include "runtime/app/standard_objects.h"
#include "runtime/core/trim.h"
#include "runtime/crypto/password_hash.h"
#include "runtime/ui/message_box.h"
#include "shell/globals.h"
#include "shell/switch_sheet.h"

#include <optional>

namespace vok {
namespace {

constexpr long kNoRow = 100;

void setup_password_box(SingleLineEdit& box) {
    box.setpassword(true);
    box.setControlFont(
        {.face = "Tahoma", .textSize = -12, .weight = 400, .charSet = 0, .pitch = 2, .family = 2});
    box.settextcolor(33554432);
    box.setborderstyle(5);
    box.setlimit(0);
}

// Rolls back the failed write and reports it with its prefix and the engine's text.
void report_failure(const QString& prefix) {
    sqlca.rollback();
    messagebox("Database Error!", prefix + sqlca.sqlerrtext());
}

void report_no_memory() {
    messagebox("등록 불가", "메모리가 부족하여 비밀번호를 저장하지 못했습니다.", MessageIcon::StopSign);
}

enum class Claim { Stored, Registered, Failed };

// The first registration found a row already in User_Info. It takes the row only while no usable
// password is stored there: a null Pw, or the hash of the empty password that an empty login
// admits. The update names the value it read, so a password registered meanwhile by another
// copy of the program is never overwritten.
Claim claim_open_row(const QString& lspwhash) {
    const QVariantList row = sqlca.selectRow("select Pw from User_Info ");
    if (sqlca.sqlcode() < 0) {
        report_failure("[INSERT]");
        return Claim::Failed;
    }
    const QVariant stored = row.value(0);
    if (!stored.isNull()) {
        const PasswordCheck check = check_password(QString(), stored.toString());
        if (check == PasswordCheck::NoMemory) {
            sqlca.rollback();
            report_no_memory();
            return Claim::Failed;
        }
        if (check != PasswordCheck::Match)
            return Claim::Registered;
    }
    sqlca.execute("update User_Info SET Pw = ? WHERE Pw IS ? ", {lspwhash, stored});
    if (sqlca.sqlcode() < 0) {
        report_failure("[INSERT]");
        return Claim::Failed;
    }
    return sqlca.sqlcode() == kNoRow ? Claim::Registered : Claim::Stored;
}

} // namespace

w_reg::w_reg() : Window("w_reg", WindowType::Main, 4690, 2736) {
    setbackcolor(67108864);
    seticon("AppIcon!");

    p_2->setpicturename(".\\bmp\\main\\btn_등록.jpg");
    p_2->setoriginalsize(true);
    p_2->setfocusrectangle(false);
    place(*p_2, {1605, 1664, 421, 284, 30});

    setup_password_box(*sle_2);
    place(*sle_2, {896, 1828, 640, 96, 20});

    setup_password_box(*sle_1);
    place(*sle_1, {896, 1680, 640, 96, 10});

    p_1->setpicturename(".\\bmp\\main\\main_bg2.jpg");
    p_1->setoriginalsize(true);
    p_1->setfocusrectangle(false);
    place(*p_1, {0, 0, 4681, 2728});

    p_2->onClicked(this, &w_reg::p_2_clicked);
}

void w_reg::open() {
    p_1->setpicturename(gs_cur_dir + "\\bmp\\main\\main_bg2.jpg");
    p_2->setpicturename(gs_cur_dir + "\\bmp\\main\\btn_등록.jpg");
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
    const std::optional<QString> lspwhash = hash_password(trim(lsnewpasswd1));
    if (!lspwhash) {
        report_no_memory();
        return;
    }

    if (trim(gs_pw).isEmpty()) {
        // The first row only: a table that already holds a row is claimed only while it is open.
        sqlca.execute("INSERT INTO User_Info ( Pw ) SELECT ? WHERE NOT EXISTS ( SELECT * FROM User_Info ) ",
                      {*lspwhash});
        if (sqlca.sqlcode() < 0) {
            report_failure("[INSERT]");
            return;
        }
        if (sqlca.sqlcode() == kNoRow) {
            const Claim claim = claim_open_row(*lspwhash);
            if (claim == Claim::Failed)
                return;
            if (claim == Claim::Registered) {
                sqlca.rollback();
                messagebox("등록 불가", "비밀번호가 이미 등록되어 있습니다. 등록된 비밀번호로 들어가십시오.",
                           MessageIcon::Exclamation);
                switch_sheet("w_login");
                return;
            }
        }
    } else {
        sqlca.execute("update User_Info SET Pw = ? ", {*lspwhash});
        if (sqlca.sqlcode() < 0) {
            report_failure("[UPDATE]");
            return;
        }
    }
    sqlca.commit();
    if (sqlca.sqlcode() < 0) {
        report_failure("[COMMIT]");
        return;
    }
    switch_sheet("w_login");
}

} // namespace vok
