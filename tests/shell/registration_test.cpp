/*
 * Drives the registration sheet from entry to stored row: a test starts the program in its run
 * folder, types the two passwords, clicks, and then looks at the recorded boxes, the current sheet
 * and the rows of User_Info. Those rows are read over a connection of their own, so they show
 * committed data only. gs_pw decides the road: empty, it means a first registration; filled by a
 * login, it means a change. Boxes pile up until m_boxes.clear(), so a check for exactly one needs
 * earlier ones cleared first.
 */
#include "tests/runtime/db_holder.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/hostile_texts.h"

#include "shell/switch_sheet.h"

#include <QProcess>

using namespace vok;
using namespace vok::test;

namespace {

using RegistrationTest = ShellTest;

// The count must be exactly one. On another count the assertion leaves this helper before
// records()[0] is read, but the calling test goes on.
void expect_box(const MessageBoxRecorder& boxes, const QString& title, const QString& text) {
    ASSERT_EQ(boxes.records().size(), 1u);
    EXPECT_EQ(boxes.records()[0].title, title);
    EXPECT_EQ(boxes.records()[0].text, text);
    EXPECT_EQ(boxes.records()[0].icon, MessageIcon::Information);
}

} // namespace

TEST_F(RegistrationTest, FirstRegistrationStoresOneHashAndLeadsToTheLogin) {
    startToFirstSheet();
    registerPassword("  new pw ", "new pw");
    EXPECT_TRUE(m_boxes.records().empty());
    const auto stored = storedPasswords();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_TRUE(stored[0].toString().startsWith("$argon2id$")) << "never the password itself";
    EXPECT_TRUE(verify_password("new pw", stored[0].toString()));
    EXPECT_EQ(gs_winname->className(), "w_login");
    EXPECT_EQ(gs_pw, "");
    login("new pw");
    EXPECT_EQ(gs_winname->className(), "w_step_1");
}

TEST_F(RegistrationTest, EntriesThatDifferAfterTrimmingAreRefused) {
    startToFirstSheet();
    auto* sheet = find_window_as<w_reg>("w_reg");
    ASSERT_NE(sheet, nullptr);
    registerPassword("abc", "ABC");
    expect_box(m_boxes, "비밀번호 불일치", "비밀번호가 서로 일치하지 않습니다.");
    EXPECT_EQ(sheet->sle_1->text(), "abc");
    EXPECT_EQ(sheet->sle_2->text(), "ABC");
    EXPECT_EQ(sheet->widget()->focusWidget(), sheet->sle_1);
    EXPECT_TRUE(storedPasswords().empty());
    // The same object is still current: the sheet was neither closed nor opened afresh.
    EXPECT_EQ(gs_winname.data(), sheet);
}

TEST_F(RegistrationTest, ChangeAfterLoginReplacesThePassword) {
    storePassword("old");
    startToFirstSheet();
    login("old");
    switch_sheet("w_reg");
    registerPassword("new", "new  ");
    EXPECT_TRUE(m_boxes.records().empty());
    EXPECT_EQ(storedPasswords().size(), 1u);
    EXPECT_EQ(gs_pw, "old") << "a change leaves gs_pw alone";
    login("old");
    // This is the first box of the test, as registering showed none. The refused login leaves
    // w_login open for the next try.
    EXPECT_EQ(m_boxes.records().size(), 1u) << "the old password no longer admits";
    login("new");
    EXPECT_EQ(gs_winname->className(), "w_step_1");
}

TEST_F(RegistrationTest, InsertRoadNeverLeavesASecondRow) {
    // A row whose Pw is null is not counted, so the registration sheet comes first.
    m_folder->execute("INSERT INTO User_Info ( Pw ) VALUES ( NULL ) ");
    startToFirstSheet();
    registerPassword("", "");
    // storedPasswords() has no filter and would list a null Pw too, so one row means that the null
    // row did not survive beside the new one.
    ASSERT_EQ(storedPasswords().size(), 1u);
    // A login with the empty password leaves gs_pw empty: the next change takes the insert road.
    login("");
    EXPECT_EQ(gs_pw, "");
    switch_sheet("w_reg");
    registerPassword("later", "later");
    ASSERT_EQ(storedPasswords().size(), 1u);
    login("later");
    EXPECT_EQ(gs_winname->className(), "w_step_1");
    EXPECT_TRUE(m_boxes.records().empty());
}

TEST_F(RegistrationTest, RefusedWritesAreRolledBackAndReportedWithTheirPrefix) {
    useFolder(TestRunFolder::Database::WithoutUserInfo);
    startToFirstSheet();
    registerPassword("pw", "pw");
    expect_box(m_boxes, "Database Error!", "[INSERT]no such table: User_Info");
    EXPECT_EQ(gs_winname->className(), "w_reg");
    stopProgram();

    useFolder(TestRunFolder::Database::WithUserInfo);
    storePassword("old");
    // The trigger stops UPDATE alone: the login can still read the old hash, and the failure comes
    // at the change.
    m_folder->execute(
        "CREATE TRIGGER refuse BEFORE UPDATE ON User_Info BEGIN SELECT RAISE(ABORT, 'refused'); END");
    startToFirstSheet();
    login("old");
    switch_sheet("w_reg");
    m_boxes.clear();
    registerPassword("new", "new");
    expect_box(m_boxes, "Database Error!", "[UPDATE]refused");
    EXPECT_EQ(gs_winname->className(), "w_reg");
    EXPECT_TRUE(verify_password("old", storedPasswords().at(0).toString()));
}

TEST_F(RegistrationTest, FailedCommitIsReportedRolledBackAndTheSheetStays) {
    startToFirstSheet(200);
    QProcess reader;
    // A shared lock lets the write start but keeps SQLite from taking the exclusive lock that the
    // commit needs, so COMMIT fails and not INSERT. The timeout of 200 set above keeps the wait
    // short.
    start_holder(reader, "shared");
    registerPassword("pw", "pw");
    stop_holder(reader);
    expect_box(m_boxes, "Database Error!", "[COMMIT]database is locked");
    EXPECT_EQ(gs_winname->className(), "w_reg");
    EXPECT_TRUE(storedPasswords().empty()) << "rolled back, not left pending";
    m_boxes.clear();
    registerPassword("pw", "pw");
    EXPECT_TRUE(m_boxes.records().empty());
    EXPECT_EQ(storedPasswords().size(), 1u);
}

TEST_F(RegistrationTest, PasswordsAreStoredAndComparedAsData) {
    startToFirstSheet();
    for (const QString& password : hostile_texts()) {
        SCOPED_TRACE(password.left(30).toStdString());
        // The first pass registers into an empty table; later ones start from w_step_1 with gs_pw
        // filled, so they must change the one row and not add another.
        switch_sheet("w_reg");
        registerPassword(password, password);
        login(password);
        EXPECT_EQ(gs_winname->className(), "w_step_1");
        EXPECT_EQ(gs_pw, password);
        EXPECT_EQ(storedPasswords().size(), 1u);
    }
    EXPECT_TRUE(m_boxes.records().empty());
}

TEST_F(RegistrationTest, FirstRegistrationOverAStoredPasswordWritesNothingAndLeadsToTheLogin) {
    storePassword("kept");
    startToFirstSheet();
    // No login has run, so gs_pw is empty and the sheet takes this for a first registration
    // although a row exists.
    switch_sheet("w_reg");
    registerPassword("taken", "taken");
    expectAlreadyRegistered("kept");
}

TEST_F(RegistrationTest, AHashThatCannotBeMadeStoresNothingAndKeepsTheEntries) {
    startToFirstSheet();
    auto* sheet = find_window_as<w_reg>("w_reg");
    ASSERT_NE(sheet, nullptr);
    set_password_memory_failure(true);
    registerPassword("pw", "pw");
    // Reset before an assertion can return early, and so that the second try below can make its
    // hash.
    set_password_memory_failure(false);
    ASSERT_EQ(m_boxes.records().size(), 1u);
    EXPECT_EQ(m_boxes.records()[0].title, "등록 불가");
    EXPECT_EQ(m_boxes.records()[0].text, "메모리가 부족하여 비밀번호를 저장하지 못했습니다.");
    EXPECT_EQ(m_boxes.records()[0].icon, MessageIcon::StopSign);
    EXPECT_EQ(gs_winname.data(), sheet);
    EXPECT_EQ(sheet->sle_1->text(), "pw");
    EXPECT_EQ(sheet->sle_2->text(), "pw");
    EXPECT_TRUE(storedPasswords().empty());
    m_boxes.clear();
    registerPassword("pw", "pw");
    EXPECT_TRUE(m_boxes.records().empty());
    EXPECT_EQ(gs_winname->className(), "w_login");
}
