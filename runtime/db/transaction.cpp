/*
 * Runs SQL on one connection and reports each outcome in status fields instead of throwing.
 * connect obtains the handle, either from a background connect or by opening it, and the object
 * owns it until disconnect, a move or its destructor. Statements go through selectRow, which opens
 * a transaction before the first change unless autocommit is on; commit and rollback end it. The
 * code is 0 for success, 100 for no row and -1 for an error, so callers must look at it after each
 * call.
 */
#include "transaction.h"

#include "runtime/core/erase_secret.h"
#include "runtime/db/background_connect.h"
#include "runtime/db/open_connection.h"

#include <sqlcipher/sqlite3.h>

#include <QDir>

#include <memory>
#include <utility>

namespace vok {
namespace {

constexpr long kNoRow = 100;

// INSERT, UPDATE and DELETE report 100 when they touch no row.
bool changes_rows(const QString& sql) {
    // The verb ends at the first space: " delete from t" gives DELETE. Other statements, such as
    // CREATE TABLE, keep code 0 although they change no row.
    const QString verb = sql.trimmed().section(u' ', 0, 0).toUpper();
    return verb == u"INSERT" || verb == u"UPDATE" || verb == u"DELETE" || verb == u"REPLACE";
}

struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// Parameter indexes start at 1. SQLITE_TRANSIENT makes the engine copy blobs and texts, which is
// needed because the local byte arrays end with this function. Types without a case of their own
// are bound as text.
int bind(sqlite3_stmt* statement, int index, const QVariant& value) {
    if (value.isNull())
        return sqlite3_bind_null(statement, index);
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::Bool:
        return sqlite3_bind_int64(statement, index, value.toLongLong());
    case QMetaType::Double:
        return sqlite3_bind_double(statement, index, value.toDouble());
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        return sqlite3_bind_blob64(statement, index, bytes.constData(), sqlite3_uint64(bytes.size()),
                                   SQLITE_TRANSIENT);
    }
    default: {
        const QByteArray text = value.toString().toUtf8();
        return sqlite3_bind_text64(statement, index, text.constData(), sqlite3_uint64(text.size()),
                                   SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    }
}

// Follows the type of the stored value, not the declared column type, so one column may give
// different variant types in different rows.
QVariant column_value(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(statement, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(statement, column));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(statement, column)),
                                   sqlite3_column_bytes(statement, column)));
    default:
        return QVariant(
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
                              sqlite3_column_bytes(statement, column)));
    }
}

} // namespace

Transaction::Transaction() = default;

Transaction::~Transaction() {
    close();
}

// The source is left with a null handle, so its destructor does not close the connection that now
// belongs here.
Transaction::Transaction(Transaction&& other) noexcept
    : m_dbms(std::move(other.m_dbms)), m_autoCommit(other.m_autoCommit), m_dbparm(std::move(other.m_dbparm)),
      m_busyTimeout(other.m_busyTimeout), m_db(std::exchange(other.m_db, nullptr)),
      m_sqlCode(other.m_sqlCode), m_sqlDbCode(other.m_sqlDbCode), m_sqlErrText(std::move(other.m_sqlErrText)),
      m_sqlNRows(other.m_sqlNRows) {}

Transaction& Transaction::operator=(Transaction&& other) noexcept {
    // Without this test a self-move would close the connection it is meant to keep.
    if (this != &other) {
        close();
        m_dbms = std::move(other.m_dbms);
        m_autoCommit = other.m_autoCommit;
        m_dbparm = std::move(other.m_dbparm);
        m_busyTimeout = other.m_busyTimeout;
        m_db = std::exchange(other.m_db, nullptr);
        m_sqlCode = other.m_sqlCode;
        m_sqlDbCode = other.m_sqlDbCode;
        m_sqlErrText = std::move(other.m_sqlErrText);
        m_sqlNRows = other.m_sqlNRows;
    }
    return *this;
}

void Transaction::close() {
    // Closing without a commit rolls back whatever is still open.
    if (m_db)
        sqlite3_close_v2(std::exchange(m_db, nullptr));
}

void Transaction::clearStatus() {
    m_sqlCode = 0;
    m_sqlDbCode = 0;
    m_sqlErrText.clear();
    m_sqlNRows = 0;
}

void Transaction::fail(long dbCode, const QString& text) {
    m_sqlCode = -1;
    m_sqlDbCode = dbCode;
    m_sqlErrText = text;
}

// The engine keeps only the error of the latest call on the handle, so this must run before any
// other call on it.
void Transaction::failFromEngine(int rc) {
    if (m_db)
        fail(sqlite3_extended_errcode(m_db), QString::fromUtf8(sqlite3_errmsg(m_db)));
    else
        fail(rc, QString::fromUtf8(sqlite3_errstr(rc)));
}

bool Transaction::run(const char* sql) {
    const int rc = sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        failFromEngine(rc);
    return rc == SQLITE_OK;
}

void Transaction::connect() {
    clearStatus();
    // A second connect reports an error but leaves the existing connection open and usable.
    if (m_db)
        return fail(-1, QStringLiteral("The transaction is already connected"));
    // Read once, so that the match with the background connect and a fresh open both use the same
    // directory.
    const QString directory = QDir::currentPath();
    std::optional<ConnectionResult> result =
        take_background_connect(m_dbms, m_dbparm, m_busyTimeout, directory);
    if (!result)
        result = open_connection(m_dbms, m_dbparm, m_busyTimeout, directory);
    // On failure the handle is null, so the object stays unconnected and connect may be called
    // again.
    m_db = result->db;
    if (result->sqlCode != 0)
        fail(result->sqlDbCode, result->sqlErrText);
}

// The open connection does not need the parameters any more, but a later connect must be given
// them anew.
void Transaction::erasedbparm() {
    erase_secret(m_dbparm);
}

void Transaction::disconnect() {
    clearStatus();
    close();
}

void Transaction::commit() {
    endTransaction("COMMIT");
}

void Transaction::rollback() {
    endTransaction("ROLLBACK");
}

void Transaction::endTransaction(const char* sql) {
    // The row count is not reset, so the count of the last statement can still be read after a
    // commit.
    m_sqlCode = 0;
    m_sqlDbCode = 0;
    if (!m_db)
        return fail(-1, QStringLiteral("The transaction is not connected"));
    // In the engine's autocommit state no transaction is open, and COMMIT or ROLLBACK would be an
    // error; ending nothing counts as success here.
    if (!sqlite3_get_autocommit(m_db))
        run(sql);
}

// Any row is dropped, but the rules of selectRow still hold: a statement that returns two rows
// fails.
void Transaction::execute(const QString& sql, const QVariantList& inputs) {
    selectRow(sql, inputs);
}

// Runs one statement and returns its single row. An empty list can mean no row, no result columns
// or an error, which only the status fields tell apart.
QVariantList Transaction::selectRow(const QString& sql, const QVariantList& inputs) {
    clearStatus();
    if (!m_db) {
        fail(-1, QStringLiteral("The transaction is not connected"));
        return {};
    }
    sqlite3_stmt* raw = nullptr;
    const QByteArray text = sql.toUtf8();
    int rc = sqlite3_prepare_v2(m_db, text.constData(), int(text.size()), &raw, nullptr);
    // Stays null when the text holds no statement, for example only a comment; the tests of
    // statement below let that case end with code 0.
    Statement statement(raw);
    if (rc != SQLITE_OK) {
        failFromEngine(rc);
        return {};
    }
    const bool changes = statement && !sqlite3_stmt_readonly(statement.get());
    // The connection's running total also covers rows changed by triggers. With 12 before and 15
    // after, the statement changed 3.
    const sqlite3_int64 changedBefore = sqlite3_total_changes(m_db);
    // IMMEDIATE takes the write lock at once, so two writers queue instead of deadlocking.
    if (changes && !m_autoCommit && sqlite3_get_autocommit(m_db) && !run("BEGIN IMMEDIATE"))
        return {};
    for (int i = 0; i < inputs.size(); ++i) {
        if ((rc = bind(statement.get(), i + 1, inputs[i])) != SQLITE_OK) {
            failFromEngine(rc);
            return {};
        }
    }
    QVariantList row;
    int rows = 0;
    while (statement && (rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
        // A second row is enough to know that the result is not unique, so the rest is not
        // fetched.
        if (++rows > 1)
            break;
        for (int c = 0; c < sqlite3_column_count(statement.get()); ++c)
            row << column_value(statement.get(), c);
    }
    // Must come before the test for SQLITE_DONE, since the loop was left with SQLITE_ROW, which is
    // no engine error.
    if (rows > 1) {
        fail(-1, QStringLiteral("Select returned more than one row"));
        return {};
    }
    // Only the statement is given up here; ending the transaction is left to the caller's commit
    // or rollback.
    if (statement && rc != SQLITE_DONE) {
        failFromEngine(rc);
        return {};
    }
    if (changes) {
        m_sqlNRows = long(sqlite3_total_changes(m_db) - changedBefore);
        // A DELETE that matches nothing gives count 0 and code 100.
        if (m_sqlNRows == 0 && changes_rows(sql))
            m_sqlCode = kNoRow;
    } else if (rows == 0 && statement && sqlite3_column_count(statement.get()) > 0) {
        // Having result columns marks a query, so a SELECT without a row gives 100 while a
        // statement that has no result at all keeps 0.
        m_sqlCode = kNoRow;
    } else {
        m_sqlNRows = rows;
    }
    return row;
}

} // namespace vok
