/*
 * Builds a run folder for a test and makes it the process's surroundings: current directory, a
 * fresh password in VOK_DB_PASSWORD and, if asked for, a database made with that password. The
 * destructor puts directory and variable back, so folders that overlap must end in reverse order.
 * execute() and rows() open a connection per call, apart from the program's own, and therefore
 * meet its locks and see only what it has committed.
 */
#include "test_run_folder.h"

#include "runtime/db/database_file.h"
#include "runtime/db/database_password.h"
#include "runtime/db/transaction.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace vok::test {

namespace {

Transaction connected(const QString& password) {
    Transaction transaction;
    transaction.setdbms("ODBC");
    transaction.setautocommit(false);
    transaction.setdbparm(connect_dbparm(password));
    transaction.connect();
    EXPECT_EQ(transaction.sqlcode(), 0) << transaction.sqlerrtext().toStdString();
    return transaction;
}

} // namespace

TestRunFolder::TestRunFolder(Database database) : m_previousDirectory(QDir::currentPath()) {
    if (qEnvironmentVariableIsSet("VOK_DB_PASSWORD"))
        m_previousPassword = qgetenv("VOK_DB_PASSWORD");
    m_password = generate_database_password();
    qputenv("VOK_DB_PASSWORD", m_password.toUtf8());
    QDir::setCurrent(m_dir.path());
    // The password and the directory are set by now, so a start in this folder lacks nothing but
    // the database file.
    if (database == Database::None)
        return;
    QDir().mkpath("db");
    const QStringList schema = database == Database::WithUserInfo
                                   ? QStringList{QStringLiteral("CREATE TABLE User_Info ( Pw TEXT )")}
                                   : QStringList{QStringLiteral("CREATE TABLE Other ( x TEXT )")};
    const QString problem = create_database(databasePath(), m_password, schema);
    EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
}

TestRunFolder::~TestRunFolder() {
    // The directory is left while m_dir still exists, since members are destroyed after this body.
    QDir::setCurrent(m_previousDirectory);
    if (m_previousPassword)
        qputenv("VOK_DB_PASSWORD", *m_previousPassword);
    else
        qunsetenv("VOK_DB_PASSWORD");
}

void TestRunFolder::execute(const QString& sql, const QVariantList& inputs) const {
    Transaction transaction = connected(m_password);
    transaction.execute(sql, inputs);
    EXPECT_GE(transaction.sqlcode(), 0) << transaction.sqlerrtext().toStdString();
    // connected() turns autocommit off, so without this the change would not reach other
    // connections.
    transaction.commit();
}

std::vector<QVariantList> TestRunFolder::rows(const QString& sql) const {
    // One row at a time through OFFSET keeps the runtime's singleton select as the only reader.
    Transaction transaction = connected(m_password);
    std::vector<QVariantList> result;
    // With two rows, offsets 0 and 1 each give one and offset 2 ends the loop. The text gets a
    // LIMIT appended, so it must not bring its own or end in a semicolon.
    for (int offset = 0;; ++offset) {
        const QVariantList row =
            transaction.selectRow(sql + QStringLiteral(" LIMIT 1 OFFSET %1").arg(offset));
        if (transaction.sqlcode() != 0)
            break;
        result.push_back(row);
    }
    return result;
}

std::map<QString, QString> TestRunFolder::snapshot() const {
    std::map<QString, QString> files;
    QDirIterator it(m_dir.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        // Size and time stand for the content: a rewrite of equal length still shows in the
        // milliseconds.
        files[info.filePath()] =
            QStringLiteral("%1 %2").arg(info.size()).arg(info.lastModified().toMSecsSinceEpoch());
    }
    return files;
}

void TestRunFolder::linkImages() const {
    const QString source = qEnvironmentVariable("VOK_SOURCE_DIR") + "/bmp";
    QFile::link(source, m_dir.path() + "/bmp");
}

} // namespace vok::test
