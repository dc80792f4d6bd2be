/*
 * Creates an encrypted database in two steps: the file is first claimed empty under its name, then
 * opened, keyed and filled by run_all. An empty error text means success throughout, and any other
 * text makes create_database remove the file it made.
 */
#include "database_file.h"

#include <sqlcipher/sqlite3.h>

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

namespace vok {
namespace {

QString run_all(sqlite3* db, const QString& key, const QStringList& statements) {
    const QByteArray keyBytes = key.toUtf8();
    // The key must be set before the first statement, because that one already reads or writes
    // pages.
    if (sqlite3_key(db, keyBytes.constData(), int(keyBytes.size())) != SQLITE_OK)
        return QString::fromUtf8(sqlite3_errmsg(db));
    // The statements A and B become "BEGIN;A;B;COMMIT;". Execution stops at the first error, so
    // COMMIT is then not reached and closing the handle rolls back.
    QByteArray script = "BEGIN;";
    for (const QString& statement : statements)
        script += statement.toUtf8() + ';';
    script += "COMMIT;";
    if (sqlite3_exec(db, script.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        return QString::fromUtf8(sqlite3_errmsg(db));
    return {};
}

} // namespace

QString create_database(const QString& path, const QString& key, const QStringList& statements) {
    const QByteArray name = QFile::encodeName(path);
    // O_EXCL makes "never overwrite" hold even against a file that appears meanwhile.
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return QStringLiteral("%1 already exists or cannot be created").arg(path);
    ::close(fd);
    sqlite3* db = nullptr;
    QString error;
    if (sqlite3_open_v2(name.constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        error = QString::fromUtf8(sqlite3_errmsg(db));
    else
        error = run_all(db, key, statements);
    // Closed before the removal below; a null handle is accepted here.
    sqlite3_close_v2(db);
    if (!error.isEmpty())
        QFile::remove(path);
    return error;
}

} // namespace vok
