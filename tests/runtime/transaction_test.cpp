/*
 * Runs a Transaction against a real database in a fresh run folder for each test or failure case.
 * A test connects, executes statements, then reads sqlcode and sqlerrtext, because failures are
 * reported there and not thrown. What really reached the file is judged from outside the
 * transaction, by folder snapshots or by the folder's own row query. Two tests start a second
 * process that holds a lock on the database, and stop it again before the final check.
 */
#include "runtime/db/transaction.h"

#include "tests/runtime/db_holder.h"
#include "tests/support/hostile_texts.h"
#include "tests/support/test_run_folder.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <functional>

using namespace vok;
using vok::connect_dbparm;
using vok::test::TestRunFolder;

namespace {

// Returns a transaction that is set up but not connected, so that a test can still change its
// settings. Autocommit is off, so changes stay pending until commit. The short busy timeout keeps
// the tests that meet a lock from waiting long.
Transaction make_transaction(const QString& password, bool exclusive = false) {
    Transaction t;
    t.setdbms("ODBC");
    t.setautocommit(false);
    t.setdbparm(connect_dbparm(password, exclusive));
    t.setBusyTimeout(200);
    return t;
}

// One way to make connect fail: arrange spoils the folder or the settings, and text is a part of
// the message expected, compared without regard to case.
struct ConnectFailure {
    const char* name;
    std::function<void(TestRunFolder&, Transaction&)> arrange;
    const char* text;
};

} // namespace

TEST(Transaction, ConnectFailuresReportTheEnginesTextAndTouchNothing) {
    const ConnectFailure cases[] = {
        {"no database file", [](TestRunFolder& f, Transaction&) { QFile::remove(f.databasePath()); },
         "unable to open database file"},
        {"wrong password", [](TestRunFolder&, Transaction& t) { t.setdbparm(connect_dbparm("Wrong12")); },
         "file is encrypted or is not a database"},
        {"not a database",
         [](TestRunFolder& f, Transaction&) {
             // The file object closes at the end of this lambda, so the 4096 bytes are written out
             // before the snapshot is taken.
             QFile file(f.databasePath());
             ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
             file.write(QByteArray(4096, 'x'));
         },
         "file is encrypted or is not a database"},
        {"other interface", [](TestRunFolder&, Transaction& t) { t.setdbms("OLE DB"); }, "not supported"},
        {"other driver",
         [](TestRunFolder& f, Transaction& t) {
             t.setdbparm("ConnectString='DRIVER={SQL Server};DBQ=.\\db\\VOK.mdb;PWD=" + f.password() + "'");
         },
         "driver {SQL Server} is not available"},
        {"no connect string", [](TestRunFolder&, Transaction& t) { t.setdbparm("Async=1"); },
         "no ConnectString"},
    };
    for (const ConnectFailure& c : cases) {
        SCOPED_TRACE(c.name);
        TestRunFolder folder;
        Transaction t = make_transaction(folder.password());
        c.arrange(folder, t);
        // Taken after arrange, so that only changes made by connect itself count. In the case
        // without a database file this also shows that a failed connect creates none.
        const auto before = folder.snapshot();
        t.connect();
        EXPECT_EQ(t.sqlcode(), -1);
        EXPECT_FALSE(t.isConnected());
        EXPECT_TRUE(t.sqlerrtext().contains(c.text, Qt::CaseInsensitive)) << t.sqlerrtext().toStdString();
        // The message may quote parts of the connect string, such as the driver's name, but must
        // not carry the folder's password.
        EXPECT_FALSE(t.sqlerrtext().contains(folder.password()));
        EXPECT_EQ(folder.snapshot(), before);
    }
}

TEST(Transaction, DatabaseFileIsFoundFromTheCurrentDirectoryAtConnect) {
    TestRunFolder folder;
    Transaction t = make_transaction(folder.password());
    // The same transaction is tried from two directories without being set up again. The first
    // failure must not fix the path: the second connect looks it up anew.
    QDir::setCurrent(QDir::tempPath());
    t.connect();
    EXPECT_EQ(t.sqlcode(), -1);
    QDir::setCurrent(folder.path());
    t.connect();
    EXPECT_EQ(t.sqlcode(), 0) << t.sqlerrtext().toStdString();
}

TEST(Transaction, ExclusiveConnectionShutsOutOtherPrograms) {
    TestRunFolder folder;
    QProcess holder;
    vok::test::start_holder(holder, "exclusive");
    // Taken while the holder already runs, so that whatever the holder itself does to the folder
    // is in both snapshots.
    const auto before = folder.snapshot();
    Transaction t = make_transaction(folder.password());
    t.connect();
    EXPECT_EQ(t.sqlcode(), -1);
    EXPECT_EQ(t.sqlerrtext(), "database is locked");
    EXPECT_EQ(folder.snapshot(), before);
    vok::test::stop_holder(holder);
    // The failed attempt leaves the transaction usable: it connects once the lock is gone.
    t.connect();
    EXPECT_EQ(t.sqlcode(), 0) << t.sqlerrtext().toStdString();
}

TEST(Transaction, ResultCodes) {
    TestRunFolder folder;
    Transaction t = make_transaction(folder.password());
    t.connect();
    ASSERT_EQ(t.sqlcode(), 0);

    // A value no row contains, to show that a select that finds nothing leaves its target
    // untouched.
    QString pw = "unchanged";
    t.selectInto("select Pw from User_Info ", {}, pw);
    EXPECT_EQ(t.sqlcode(), 100);
    EXPECT_EQ(pw, "unchanged");
    // An update that matches no row gives 100 as well, not 0.
    t.execute("update User_Info SET Pw = ? ", {"x"});
    EXPECT_EQ(t.sqlcode(), 100);
    t.execute("INSERT INTO User_Info ( Pw ) VALUES ( ? ) ", {"a"});
    EXPECT_EQ(t.sqlcode(), 0);
    EXPECT_EQ(t.sqlnrows(), 1);
    t.selectInto("select Pw from User_Info ", {}, pw);
    EXPECT_EQ(t.sqlcode(), 0);
    EXPECT_EQ(pw, "a");
    // COUNT ( pw ) skips NULL, so the count below is 1 although the table now holds two rows. The
    // second row is also what makes the next singleton select fail.
    t.execute("INSERT INTO User_Info ( Pw ) VALUES ( NULL ) ");
    std::int16_t count = 0;
    t.selectInto("SELECT COUNT ( pw ) FROM User_Info ", {}, count);
    EXPECT_EQ(count, 1);
    t.selectInto("select Pw from User_Info ", {}, pw);
    EXPECT_EQ(t.sqlcode(), -1) << "a singleton select of two rows";
    t.execute("select Pw from No_Such_Table ");
    EXPECT_EQ(t.sqlcode(), -1);
    EXPECT_EQ(t.sqlerrtext(), "no such table: No_Such_Table");
}

TEST(Transaction, ChangesAreDurableOnlyAtCommitAndRollbackKeepsTheFailureText) {
    TestRunFolder folder;
    {
        // The inner scope ends the transaction with an insert still pending. The rows are read
        // after that, so they show what its destruction left in the file.
        Transaction t = make_transaction(folder.password());
        t.connect();
        t.execute("INSERT INTO User_Info ( Pw ) VALUES ( ? ) ", {"lost"});
        t.execute("INSERT INTO Missing ( Pw ) VALUES ( ? ) ", {"x"});
        ASSERT_EQ(t.sqlcode(), -1);
        // The rollback succeeds and sets sqlcode to 0, but sqlerrtext still holds the message of
        // the failed insert, so a script can roll back first and report the error afterwards.
        t.rollback();
        EXPECT_EQ(t.sqlcode(), 0);
        EXPECT_EQ(t.sqlerrtext(), "no such table: Missing");
        t.execute("INSERT INTO User_Info ( Pw ) VALUES ( ? ) ", {"never committed"});
    }
    EXPECT_TRUE(folder.rows("SELECT Pw FROM User_Info").empty());
    {
        Transaction t = make_transaction(folder.password());
        t.connect();
        t.execute("INSERT INTO User_Info ( Pw ) VALUES ( ? ) ", {"kept"});
        t.commit();
        EXPECT_EQ(t.sqlcode(), 0);
    }
    ASSERT_EQ(folder.rows("SELECT Pw FROM User_Info").size(), 1u);
    EXPECT_EQ(folder.rows("SELECT Pw FROM User_Info")[0][0], "kept");
}

TEST(Transaction, BoundValuesStayData) {
    TestRunFolder folder;
    Transaction t = make_transaction(folder.password());
    t.connect();
    std::vector<QString> values = vok::test::hostile_texts();
    values.push_back("");
    for (const QString& value : values) {
        t.execute("INSERT INTO User_Info ( Pw ) VALUES ( ? ) ", {value});
        ASSERT_EQ(t.sqlcode(), 0) << t.sqlerrtext().toStdString();
        QString back;
        // last_insert_rowid() belongs to the connection and picks the row just inserted. Without
        // this condition the select would match several rows from the second value on, and fail.
        t.selectInto("select Pw from User_Info where rowid = last_insert_rowid() ", {}, back);
        EXPECT_EQ(back, value);
    }
    t.commit();
    EXPECT_EQ(folder.rows("SELECT Pw FROM User_Info").size(), values.size());
}

TEST(Transaction, ReadsHoldNoLockBetweenStatements) {
    TestRunFolder folder;
    Transaction reader = make_transaction(folder.password());
    Transaction writer = make_transaction(folder.password());
    reader.connect();
    writer.connect();
    std::int16_t count = 0;
    // Reads once before the writer starts. A shared lock left over from this read would make the
    // writer's commit fail further down.
    reader.selectInto("SELECT COUNT ( pw ) FROM User_Info ", {}, count);
    writer.execute("INSERT INTO User_Info ( Pw ) VALUES ( ? ) ", {"x"});
    // A pending change does not stop the reader, and the reader does not stop the commit.
    reader.selectInto("SELECT COUNT ( pw ) FROM User_Info ", {}, count);
    EXPECT_EQ(reader.sqlcode(), 0) << reader.sqlerrtext().toStdString();
    EXPECT_EQ(count, 0);
    writer.commit();
    EXPECT_EQ(writer.sqlcode(), 0) << writer.sqlerrtext().toStdString();
    reader.selectInto("SELECT COUNT ( pw ) FROM User_Info ", {}, count);
    EXPECT_EQ(count, 1);
}

TEST(Transaction, CommitBlockedByAReaderFailsAndRollsBack) {
    TestRunFolder folder;
    Transaction t = make_transaction(folder.password());
    t.connect();
    QProcess holder;
    // In SQLite a shared lock lets another connection prepare a change but not write it to the
    // file. So the insert succeeds and it is the commit that reports the lock.
    vok::test::start_holder(holder, "shared");
    t.execute("INSERT INTO User_Info ( Pw ) VALUES ( ? ) ", {"x"});
    ASSERT_EQ(t.sqlcode(), 0);
    t.commit();
    EXPECT_EQ(t.sqlcode(), -1);
    EXPECT_EQ(t.sqlerrtext(), "database is locked");
    t.rollback();
    EXPECT_EQ(t.sqlcode(), 0);
    vok::test::stop_holder(holder);
    // Read after the holder has gone: the insert whose commit failed must not turn up later.
    EXPECT_TRUE(folder.rows("SELECT Pw FROM User_Info").empty());
}
