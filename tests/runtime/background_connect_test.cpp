// A connect started on a worker thread, and Transaction::connect taking it over.
#include "runtime/db/background_connect.h"
#include "runtime/db/transaction.h"

#include "tests/support/test_run_folder.h"

#include <sqlcipher/sqlite3.h>

#include <QDir>

#include <gtest/gtest.h>

using namespace vok;
using vok::connect_dbparm;
using vok::test::TestRunFolder;

namespace {

// Shared by the starts and by make_transaction, because a background connection is handed over
// only when the busy timeout agrees too.
constexpr int kBusyTimeout = 200;

Transaction make_transaction(const QString& dbparm) {
    Transaction t;
    t.setdbms("ODBC");
    t.setdbparm(dbparm);
    t.setBusyTimeout(kBusyTimeout);
    return t;
}

} // namespace

TEST(BackgroundConnect, IsTakenOnceAndOnlyWithItsOwnSettings) {
    TestRunFolder folder;
    const QString dbparm = connect_dbparm(folder.password());
    // start_background_connect is given no directory but take_background_connect is: the current
    // directory is the one expected to match.
    const QString here = QDir::currentPath();
    struct Other {
        const char* name;
        QString dbms;
        QString dbparm;
        int busyTimeout;
        QString directory;
    };
    // Each row differs from the started connect in one setting alone, so a take that ignored that
    // setting would fail just its own row. For the timeout, 201 against 200 is enough.
    const Other others[] = {
        {"other interface", "OLE DB", dbparm, kBusyTimeout, here},
        {"other connect string", "ODBC", connect_dbparm("Other12"), kBusyTimeout, here},
        {"other busy timeout", "ODBC", dbparm, kBusyTimeout + 1, here},
        {"other current directory", "ODBC", dbparm, kBusyTimeout, QDir::tempPath()},
    };
    for (const Other& other : others) {
        SCOPED_TRACE(other.name);
        // Started afresh for each row, since the refused take in the row before has used up the
        // earlier connect.
        start_background_connect("ODBC", dbparm, kBusyTimeout);
        EXPECT_FALSE(take_background_connect(other.dbms, other.dbparm, other.busyTimeout, other.directory));
        EXPECT_FALSE(take_background_connect("ODBC", dbparm, kBusyTimeout, here)) << "a mismatch drops it";
    }

    start_background_connect("ODBC", dbparm, kBusyTimeout);
    std::optional<ConnectionResult> taken = take_background_connect("ODBC", dbparm, kBusyTimeout, here);
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->sqlCode, 0) << taken->sqlErrText.toStdString();
    ASSERT_NE(taken->db, nullptr);
    // SQLCipher checks the key only when a page is first read, so a real query is needed to show
    // that the handle was opened with the right password.
    EXPECT_EQ(sqlite3_exec(taken->db, "SELECT count(*) FROM User_Info", nullptr, nullptr, nullptr),
              SQLITE_OK);
    // The taker owns the handle and has to close it.
    sqlite3_close_v2(taken->db);
    EXPECT_FALSE(take_background_connect("ODBC", dbparm, kBusyTimeout, here)) << "taken once";
}

TEST(BackgroundConnect, ConnectGivesWhatConnectingItselfWouldGive) {
    TestRunFolder folder;
    struct Case {
        const char* name;
        QString background; // the connect string started in the background
        QString connect;    // the transaction's own
        long sqlCode;
        const char* text;
    };
    const QString right = connect_dbparm(folder.password());
    const QString wrong = connect_dbparm("Wrong12");
    // The outcome follows the transaction's own connect string in each row: with wrong in the
    // background and right in the transaction, connect() drops the failure, connects anew and
    // gives 0.
    const Case cases[] = {
        {"taken over", right, right, 0, ""},
        {"its failure taken over", wrong, wrong, -1, "file is encrypted or is not a database"},
        {"a failed one with other settings is dropped", wrong, right, 0, ""},
        {"a good one with other settings is dropped", right, wrong, -1,
         "file is encrypted or is not a database"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start_background_connect("ODBC", c.background, kBusyTimeout);
        Transaction t = make_transaction(c.connect);
        t.connect();
        EXPECT_EQ(t.sqlcode(), c.sqlCode);
        EXPECT_EQ(t.sqlerrtext(), c.text);
        EXPECT_EQ(t.isConnected(), c.sqlCode == 0);
        if (t.isConnected()) {
            // A connection taken over was opened on the worker thread, so a write from here tests
            // the change of threads; the rollback leaves no row behind.
            t.execute("INSERT INTO User_Info ( Pw ) VALUES ( ? )", {QStringLiteral("x")});
            EXPECT_EQ(t.sqlcode(), 0) << "the connection is usable on this thread";
            t.rollback();
        }
    }
}

TEST(BackgroundConnect, OneThatIsNeverTakenIsClosedWhenAnotherStarts) {
    TestRunFolder folder;
    start_background_connect("ODBC", connect_dbparm(folder.password(), true), kBusyTimeout);
    // An exclusive connection still open would lock this one out.
    start_background_connect("ODBC", connect_dbparm(folder.password()), kBusyTimeout);
    // These exclusive settings belong to the first start, which the second replaced, so nothing
    // comes back. The mismatch also drops the second, and connect() below has to open the database
    // by itself.
    EXPECT_FALSE(take_background_connect("ODBC", connect_dbparm(folder.password(), true), kBusyTimeout,
                                         QDir::currentPath()));
    Transaction t = make_transaction(connect_dbparm(folder.password()));
    t.connect();
    EXPECT_EQ(t.sqlcode(), 0) << t.sqlerrtext().toStdString();
}
