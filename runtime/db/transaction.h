#pragma once

#include "runtime/db/open_connection.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <optional>
#include <type_traits>

struct sqlite3;

namespace vok {

// The transaction object: one connection to a database file, named by the ODBC connect string in
// its DBParm ("ConnectString='DRIVER={Microsoft Access Driver (*.mdb)};DBQ=..;PWD=..'"), served
// by SQLCipher. DBQ is resolved against the current directory at connect and never created; PWD
// is the file's key; Exclusive=1 holds the file exclusively for the whole connection. connect()
// takes over a connection started in the background with the same settings
// (background_connect.h).
//
// After every call sqlcode() is 0 (success), 100 (no row found or changed) or -1 (error, with
// the engine's own message in sqlerrtext()). Statements take values only as bound parameters
// ('?' in the text). With autocommit off the first changing statement opens a transaction that
// only commit() makes durable; reads outside it hold no lock between statements. A successful
// commit or rollback leaves sqlerrtext() as it was, so the text of the failure that led to a
// rollback can still be read after it.
class Transaction {
public:
    Transaction();
    ~Transaction();
    Transaction(Transaction&& other) noexcept;
    Transaction& operator=(Transaction&& other) noexcept;
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void setdbms(const QString& dbms) { m_dbms = dbms; }
    QString dbms() const { return m_dbms; }
    void setautocommit(bool autoCommit) { m_autoCommit = autoCommit; }
    bool autocommit() const { return m_autoCommit; }
    // Holds the database password: never log or show it.
    void setdbparm(const QString& dbparm) { m_dbparm = dbparm; }
    QString dbparm() const { return m_dbparm; }
    // Overwrites and empties DBParm, for a program that is done connecting and keeps no copy of
    // its password.
    void erasedbparm();
    // How long a statement waits for another program's lock before it fails (milliseconds).
    void setBusyTimeout(int milliseconds) { m_busyTimeout = milliseconds; }

    long sqlcode() const { return m_sqlCode; }
    long sqldbcode() const { return m_sqlDbCode; }
    QString sqlerrtext() const { return m_sqlErrText; }
    long sqlnrows() const { return m_sqlNRows; }
    bool isConnected() const { return m_db != nullptr; }

    void connect();
    // Ends the connection; a change that was not committed is rolled back.
    void disconnect();
    void commit();
    void rollback();

    // Runs one statement; a change of no row gives 100.
    void execute(const QString& sql, const QVariantList& inputs = {});
    // Singleton select: the values of its one row (an empty list and 100 when there is none;
    // more than one row is an error). A null column gives a null QVariant.
    QVariantList selectRow(const QString& sql, const QVariantList& inputs = {});
    // The same, received into host variables; they are left as they were when no row is found.
    template <class... Outputs>
    void selectInto(const QString& sql, const QVariantList& inputs, Outputs&... outputs) {
        const QVariantList row = selectRow(sql, inputs);
        if (m_sqlCode != 0)
            return;
        int column = 0;
        (receive(row.value(column++), outputs), ...);
    }

private:
    void close();
    void clearStatus();
    void fail(long dbCode, const QString& text);
    void failFromEngine(int rc);
    bool run(const char* sql);
    void endTransaction(const char* sql);

    template <class T> static void receive(const QVariant& value, T& output) {
        if constexpr (std::is_integral_v<T>)
            output = static_cast<T>(value.toLongLong());
        else
            output = value.isNull() ? T() : T(value.toString());
    }

    QString m_dbms;
    bool m_autoCommit = true;
    QString m_dbparm;
    int m_busyTimeout = kDefaultBusyTimeout;
    sqlite3* m_db = nullptr;
    long m_sqlCode = 0;
    long m_sqlDbCode = 0;
    QString m_sqlErrText;
    long m_sqlNRows = 0;
};

} // namespace vok
