#include "tests/shell/shell_fixture.h"

#include "runtime/db/transaction.h"

#include <QProcess>
#include <QTest>

using namespace vok;
using namespace vok::test;

namespace {

using InstancesTest = ShellTest;

// Both instances wait for the other's lock as long as it takes (as vok_instance does): a loaded
// machine makes the test slower, never failed; the test's own time limit bounds it.
constexpr int kNoBusyDeadline = 10 * 60 * 1000;

void start_instance(QProcess& process, int rounds, const QStringList& passwords) {
    process.start(QStringLiteral(VOK_INSTANCE), QStringList{QString::number(rounds)} + passwords);
    ASSERT_TRUE(process.waitForStarted());
}

} // namespace

TEST_F(InstancesTest, ARegistrationOpenedOnAnEmptyTableNeverOverwritesOneStoredMeanwhile) {
    // Both copies show the registration on the fresh database.
    startToFirstSheet();
    ASSERT_EQ(gs_winname->className(), "w_reg");
    QProcess other;
    other.start(QStringLiteral(VOK_INSTANCE), {"first", "bpass"});
    ASSERT_TRUE(other.waitForFinished(60000));
    EXPECT_EQ(other.exitCode(), 0);
    EXPECT_EQ(QString::fromUtf8(other.readAllStandardOutput()), "sheet w_login\n");

    registerPassword("apass", "apass");
    expectAlreadyRegistered("bpass");
    login("apass");
    EXPECT_EQ(gs_winname->className(), "w_login") << "the first copy never knew the password";
    login("bpass");
    EXPECT_EQ(gs_winname->className(), "w_step_1");
}

TEST_F(InstancesTest, OneRegistersWhileTheOtherWaitsAtTheLoginAndNeitherIsLockedOut) {
    storePassword("old");
    startToFirstSheet(kNoBusyDeadline);
    ASSERT_EQ(gs_winname->className(), "w_login");

    QProcess other;
    start_instance(other, 4, {"old", "first", "second"});
    // Meanwhile this instance keeps reading the table with a wrong password.
    int clicks = 0;
    while (!other.waitForFinished(20)) {
        login("wrong");
        ++clicks;
    }
    const QString output = QString::fromUtf8(other.readAllStandardOutput());
    EXPECT_EQ(other.exitCode(), 0);
    EXPECT_EQ(output.count("registered"), 4) << output.toStdString();
    EXPECT_FALSE(output.contains("box ")) << output.toStdString();
    ASSERT_EQ(m_boxes.records().size(), std::size_t(clicks));
    for (const MessageRecord& box : m_boxes.records())
        EXPECT_EQ(box.title, "시작 불가") << box.text.toStdString();

    login("second");
    EXPECT_EQ(gs_winname->className(), "w_step_1") << "the new password admits here too";
}

TEST_F(InstancesTest, KilledDuringRegistrationLeavesTheOldOrTheNewPassword) {
    storePassword("old");
    // The kill comes at these moments after the first stored change, the same on every run.
    for (const int delay : {0, 10, 40, 90, 160, 250}) {
        SCOPED_TRACE(delay);
        QProcess other;
        start_instance(other, 0, {"old", "first", "second"});
        ASSERT_TRUE(other.waitForReadyRead(-1)) << "the first change is stored";
        QTest::qWait(delay);
        other.kill();
        other.waitForFinished();

        Transaction check;
        check.setdbms("ODBC");
        check.setdbparm(connect_dbparm(m_folder->password()));
        check.connect();
        ASSERT_EQ(check.sqlcode(), 0) << check.sqlerrtext().toStdString();
        std::int16_t rows = 0;
        check.selectInto("SELECT COUNT ( * ) FROM User_Info ", {}, rows);
        EXPECT_EQ(rows, 1);
        QString stored;
        check.selectInto("select Pw from User_Info ", {}, stored);
        EXPECT_TRUE(verify_password("old", stored) || verify_password("first", stored) ||
                    verify_password("second", stored));
        check.execute("PRAGMA integrity_check");
        EXPECT_EQ(check.sqlcode(), 0);
        // The next attempt starts from "old" again.
        check.execute("update User_Info SET Pw = ? ", {hash_password("old").value()});
        check.commit();
    }
}
