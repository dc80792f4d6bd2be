/*
 * Types passwords into the login sheet and checks what it does with them. A match sets gs_pw and
 * brings w_step_1, while a refusal, a database error or a lack of memory shows one message and
 * keeps w_login. The tests change User_Info behind the running program, which works because the
 * sheet reads the table at each click.
 */
#include "tests/shell/shell_fixture.h"

#include "shell/switch_sheet.h"

#include <optional>

using namespace vok;
using namespace vok::test;

namespace {

using LoginTest = ShellTest;

struct LoginCase {
    std::optional<QString> registered; // as typed at registration; nullopt: a null Pw
    QString typed;
    bool admitted;
};

} // namespace

TEST_F(LoginTest, TypedPasswordIsTrimmedOfSpacesOnlyAndComparedExactly) {
    // Spaces are trimmed on both sides, so "  secret " registered and "secret" typed match, and "
    // " equals "". A tab or the wide space 0x3000 is not trimmed and counts as part of the
    // password. An empty password admits an empty text, but a null Pw does not.
    const LoginCase cases[] = {
        {"secret", "secret", true},
        {"  secret ", "secret", true},
        {"secret", "   secret  ", true},
        {"se cret", "se cret", true},
        {"secret", "Secret", false},
        {"secret", "\tsecret", false},
        {"secret", QString("secret") + QChar(0x3000), false},
        {"secret", "", false},
        {"", "", true},
        {"   ", "", true},
        {"", "  ", true},
        {std::nullopt, "", false},
    };
    storePassword("first");
    startToFirstSheet();
    for (const LoginCase& c : cases) {
        SCOPED_TRACE(
            ("registered '" + c.registered.value_or("<null>") + "', typed '" + c.typed + "'").toStdString());
        m_folder->execute("DELETE FROM User_Info ");
        if (c.registered)
            storePassword(*c.registered);
        else
            m_folder->execute("INSERT INTO User_Info ( Pw ) VALUES ( NULL ) ");
        switch_sheet("w_login");
        // No case types this marker, so the checks can tell a gs_pw that was left alone from one
        // that was set.
        gs_pw = "unchanged";
        m_boxes.clear();

        w_login* sheet = login(c.typed);
        if (c.admitted) {
            EXPECT_TRUE(m_boxes.records().empty());
            EXPECT_EQ(gs_winname->className(), "w_step_1");
            EXPECT_EQ(gs_pw, trim(c.typed));
        } else {
            ASSERT_EQ(m_boxes.records().size(), 1u);
            EXPECT_EQ(m_boxes.records()[0].title, "시작 불가");
            EXPECT_EQ(m_boxes.records()[0].text, "비밀번호가 일치하지 않습니다.");
            EXPECT_EQ(m_boxes.records()[0].icon, MessageIcon::StopSign);
            EXPECT_EQ(gs_winname.data(), sheet);
            EXPECT_EQ(sheet->sle_1->text(), c.typed) << "the text stays as typed";
            EXPECT_EQ(sheet->widget()->focusWidget(), sheet->sle_1);
            EXPECT_EQ(gs_pw, "unchanged");
        }
    }
}

TEST_F(LoginTest, NoRowRefusesAndAMissingTableIsADatabaseError) {
    storePassword("pw");
    startToFirstSheet();
    m_folder->execute("DELETE FROM User_Info ");
    login("pw");
    login("pw");
    ASSERT_EQ(m_boxes.records().size(), 2u) << "every click shows its message";
    EXPECT_EQ(m_boxes.records()[1].title, "시작 불가");

    // The program started while the table existed, so it is the login click that meets the missing
    // table.
    m_folder->execute("DROP TABLE User_Info ");
    m_boxes.clear();
    login("pw");
    ASSERT_EQ(m_boxes.records().size(), 1u);
    EXPECT_EQ(m_boxes.records()[0].title, "Database Error!");
    EXPECT_EQ(m_boxes.records()[0].text, "no such table: User_Info");
    EXPECT_EQ(m_boxes.records()[0].icon, MessageIcon::Information);
    EXPECT_EQ(gs_winname->className(), "w_login");
}

TEST_F(LoginTest, ACheckThatLacksMemoryIsReportedAsSuchNotAsAWrongPassword) {
    storePassword("pw");
    startToFirstSheet();
    set_password_memory_failure(true);
    auto* sheet = login("pw");
    // Switched off before the checks, because a failing ASSERT returns at once and would leave the
    // failure on for the tests that follow.
    set_password_memory_failure(false);
    ASSERT_EQ(m_boxes.records().size(), 1u);
    EXPECT_EQ(m_boxes.records()[0].title, "시작 불가");
    EXPECT_EQ(m_boxes.records()[0].text, "메모리가 부족하여 비밀번호를 확인하지 못했습니다.");
    EXPECT_EQ(m_boxes.records()[0].icon, MessageIcon::StopSign);
    EXPECT_EQ(gs_winname.data(), sheet);
    EXPECT_EQ(sheet->sle_1->text(), "pw");
    EXPECT_EQ(gs_pw, "");
    login("pw");
    EXPECT_EQ(gs_winname->className(), "w_step_1");
}
