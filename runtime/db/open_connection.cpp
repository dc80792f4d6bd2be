/*
 * Turns a connect string into an open, keyed and tested database handle. The interface name, the
 * parameters and the driver are checked before any file is touched; then come the key, the lock
 * timeout, the optional exclusive lock and a first read, in that order. Each failure returns a
 * result with a null handle, after closing what was opened.
 */
#include "open_connection.h"

#include "runtime/core/erase_secret.h"
#include "runtime/core/local_path.h"
#include "runtime/db/connect_string.h"

#include <sqlcipher/sqlite3.h>

#include <QDir>
#include <QFile>

namespace vok {
namespace {

const QString kAccessDriver = QStringLiteral("Microsoft Access Driver (*.mdb)");

ConnectionResult failed(long dbCode, const QString& text) {
    return {nullptr, -1, dbCode, text};
}

// Reads the handle's own error, so it must run before the handle is closed. Without a handle only
// the general text for rc is left.
ConnectionResult failed_in_engine(sqlite3* db, int rc) {
    if (db)
        return failed(sqlite3_extended_errcode(db), QString::fromUtf8(sqlite3_errmsg(db)));
    return failed(rc, QString::fromUtf8(sqlite3_errstr(rc)));
}

// The parsed password is a copy of the secret: erased whichever way connecting ends.
struct ErasedOnExit {
    QString& secret;
    ~ErasedOnExit() { erase_secret(secret); }
};

} // namespace

ConnectionResult open_connection(const QString& dbms, const QString& dbparm, int busyTimeout,
                                 const QString& directory) {
    if (dbms.compare(u"ODBC", Qt::CaseInsensitive) != 0)
        return failed(-1, QStringLiteral("The database interface \"%1\" is not supported").arg(dbms));
    ConnectStringResult parsed = parse_dbparm(dbparm);
    if (!parsed.settings)
        return failed(-1, parsed.error);
    ConnectSettings& settings = *parsed.settings;
    // Declared right after the settings, so each later return erases the password while the text
    // it refers to still exists.
    const ErasedOnExit erasePassword{settings.pwd};
    if (settings.driver.compare(kAccessDriver, Qt::CaseInsensitive) != 0)
        return failed(-1, QStringLiteral("The driver {%1} is not available").arg(settings.driver));

    // Read-write without create: connecting never makes a file.
    const QString path = QDir(directory).absoluteFilePath(local_path(settings.dbq));
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        ConnectionResult result = failed_in_engine(db, rc);
        sqlite3_close_v2(db);
        return result;
    }
    // The key must come before any statement. Without a password no key is set, and the file is
    // opened as a plain database.
    if (!settings.pwd.isEmpty()) {
        QByteArray key = settings.pwd.toUtf8();
        sqlite3_key(db, key.constData(), int(key.size()));
        erase_secret(key);
    }
    // Set before the locking steps, so that BEGIN EXCLUSIVE also waits for another program's lock.
    sqlite3_busy_timeout(db, busyTimeout);
    const auto run = [db](const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); };
    int step = SQLITE_OK;
    if (settings.exclusive) {
        for (const char* sql : {"PRAGMA locking_mode = EXCLUSIVE", "BEGIN EXCLUSIVE", "COMMIT"})
            if (step == SQLITE_OK)
                step = run(sql);
    }
    if (step == SQLITE_OK)
        step = run("SELECT count(*) FROM sqlite_master"); // a wrong key fails here
    if (step != SQLITE_OK) {
        ConnectionResult result = failed_in_engine(db, step);
        sqlite3_close_v2(db);
        return result;
    }
    return {db, 0, 0, {}};
}

} // namespace vok
