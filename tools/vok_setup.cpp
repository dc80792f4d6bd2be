// vok-setup [run-folder]: makes a run folder ready for vok. Creates the database password
// setting (seven random letters and digits, mode 0600) and db/VOK.mdb, encrypted with it and
// holding the table User_Info, when they are missing. Never overwrites or re-keys a database; a
// zero-byte db/VOK.mdb holds nothing to lose and is made anew, a database without User_Info or
// with more than one row in it is refused. The setting is on disk whole before the database is
// made with it.
#include "runtime/db/database_file.h"
#include "runtime/db/database_password.h"
#include "runtime/db/transaction.h"
#include "settings/database_settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {

void say(const QString& text) {
    std::fputs(qPrintable(text + u'\n'), stdout);
}

int fail(const QString& text) {
    std::fputs(qPrintable("vok-setup: " + text + u'\n'), stderr);
    return 1;
}

struct DatabaseCheck {
    QString openProblem;  // why the file does not open with the setting, as the program opens it
    QString tableProblem; // what it holds instead of the one-row table User_Info that vok uses
};

DatabaseCheck check_database(const QString& password) {
    vok::Transaction transaction;
    transaction.setdbms("ODBC");
    transaction.setdbparm(vok::connect_dbparm(password));
    transaction.connect();
    if (transaction.sqlcode() != 0)
        return {transaction.sqlerrtext(), {}};
    // The frame counts Pw; the login and the registration read the one row that holds the
    // application password.
    qint64 passwords = 0;
    qint64 rows = 0;
    transaction.selectInto("SELECT COUNT ( pw ), COUNT ( * ) FROM User_Info ", {}, passwords, rows);
    if (transaction.sqlcode() < 0)
        return {{}, "no table User_Info with the column Pw (" + transaction.sqlerrtext() + ")"};
    if (rows > 1)
        return {{},
                QStringLiteral("%1 rows in its table User_Info, where vok keeps one application password")
                    .arg(rows)};
    return {};
}

} // namespace

int main(int argc, char** argv) {
    const QString folder =
        QFileInfo(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".")).absoluteFilePath();
    if (!QDir().mkpath(folder) || !QDir::setCurrent(folder))
        return fail("cannot use the run folder " + folder);
    const QString database = QStringLiteral("db/VOK.mdb");
    bool databaseExists = QFileInfo::exists(database);
    if (databaseExists && QFileInfo(database).isFile() && QFileInfo(database).size() == 0) {
        // An empty file (an interrupted copy, a touch) holds nothing: it is made anew below.
        if (!QFile::remove(database))
            return fail("cannot replace the empty file " + folder + "/" + database);
        say("Replacing the empty file " + folder + "/" + database + ".");
        databaseExists = false;
    }

    vok::DatabasePasswordSetting setting = vok::read_database_password(vok::kDatabasePasswordNames);
    using Status = vok::DatabasePasswordSetting::Status;
    if (setting.status == Status::Unusable)
        return fail(setting.problem);
    if (setting.status == Status::Missing) {
        if (databaseExists)
            return fail(folder + "/" + database +
                        " exists, but there is no database password setting. It cannot be opened without "
                        "its password, and vok-setup never re-keys or replaces a database: restore the "
                        "setting (" +
                        vok::kDatabasePasswordNames.environmentVariable + " or " +
                        vok::database_password_file(vok::kDatabasePasswordNames) + ").");
        const QString path = vok::database_password_file(vok::kDatabasePasswordNames);
        const QString generated = vok::generate_database_password();
        if (generated.isEmpty())
            return fail("no random source for a new database password; nothing was written.");
        if (const QString problem = vok::write_database_password_file(path, generated); !problem.isEmpty())
            return fail(problem);
        say("Wrote a new database password setting to " + path + " (mode 0600).");
        setting = vok::read_database_password(vok::kDatabasePasswordNames);
        if (setting.status != Status::Found)
            return fail(setting.problem);
    } else {
        const QString& variable = vok::kDatabasePasswordNames.environmentVariable;
        say(!qEnvironmentVariableIsEmpty(variable.toLocal8Bit().constData())
                ? "Using the database password setting from " + variable + "."
                : "Using the database password setting in " +
                      vok::database_password_file(vok::kDatabasePasswordNames) + ".");
    }

    if (databaseExists) {
        const DatabaseCheck check = check_database(setting.password);
        if (!check.openProblem.isEmpty())
            return fail(folder + "/" + database + " does not open with the database password setting (" +
                        check.openProblem + "). Nothing was changed.");
        if (!check.tableProblem.isEmpty())
            return fail(folder + "/" + database + " opens, but holds " + check.tableProblem +
                        ". vok cannot use it, and vok-setup never changes an existing database: move it "
                        "away and run vok-setup again for a fresh one. Nothing was changed.");
        say("Kept the existing " + folder + "/" + database + ".");
        return 0;
    }
    if (!QDir().mkpath("db"))
        return fail("cannot create the folder " + folder + "/db");
    if (const QString problem = vok::create_database(database, setting.password,
                                                     {QStringLiteral("CREATE TABLE User_Info ( Pw TEXT )")});
        !problem.isEmpty())
        return fail("cannot create " + folder + "/" + database + ": " + problem);
    say("Created " + folder + "/" + database +
        ", encrypted with the database password setting, with the table "
        "User_Info.");
    return 0;
}
