/*
 * Runs the real vok-setup as a child process and checks what it leaves on disk: the password
 * setting and the database. The fixture gives each test a temporary folder for both, and
 * environment() points the program there. A test brings the folder into some state, calls
 * run_setup, then looks at the exit code, the output, the files and their digests. opensWith()
 * connects to the database from the test process itself, so a password is proved by use and not by
 * vok-setup's own messages.
 */
#include "runtime/db/database_file.h"
#include "runtime/db/transaction.h"

#include "tests/support/test_run_folder.h"
#include "tests/tools/setup_run.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>

#include <sys/resource.h>
#include <sys/stat.h>

using namespace vok;
using vok::test::run_setup;

namespace {

class SetupTest : public ::testing::Test {
protected:
    // Not created by the fixture: unless a test makes it, vok-setup starts without a run folder.
    QString run() const { return m_dir.path() + "/run"; }
    QString setting() const { return m_dir.path() + "/config/vok/db-password"; }
    QString database() const { return run() + "/db/VOK.mdb"; }
    QString settingFolder() const { return QFileInfo(setting()).absolutePath(); }
    // The order matters, since tests replace entry 1 to set a password. Left as it is, its empty
    // value makes run_setup unset the variable, so a password in the developer's own environment
    // cannot leak into the test.
    QStringList environment() const {
        return {"XDG_CONFIG_HOME=" + m_dir.path() + "/config", "VOK_DB_PASSWORD="};
    }

    static int mode_of(const QString& path) {
        // Zeroed first, so that a missing file gives mode 0, which no check for 0600 accepts.
        struct stat info {};
        ::stat(QFile::encodeName(path).constData(), &info);
        return int(info.st_mode & 0777);
    }
    // A file that cannot be read gives an empty array, which differs from the 32 bytes of any real
    // digest.
    static QByteArray digest(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly)
                   ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
                   : QByteArray();
    }
    // The password in the setting file, empty when there is none.
    QString settingPassword() const {
        QFile file(setting());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
    }
    // Whether the database opens with `password` and holds User_Info.
    bool opensWith(const QString& password) const {
        // connect_dbparm gets the password but no path, so the run folder is made the current
        // directory for the connection and the previous one is put back before returning.
        const QString previous = QDir::currentPath();
        QDir::setCurrent(run());
        Transaction t;
        t.setdbms("ODBC");
        t.setdbparm(connect_dbparm(password));
        t.connect();
        // COUNT gives a row even for an empty table, so having no rows in User_Info is not taken
        // for a failure.
        t.execute("SELECT COUNT ( pw ) FROM User_Info ");
        QDir::setCurrent(previous);
        return t.sqlcode() == 0;
    }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(SetupTest, CreatesTheSettingAndTheDatabaseThenKeepsThem) {
    const auto first = run_setup(run(), environment());
    ASSERT_EQ(first.exitCode, 0) << first.output.toStdString();
    EXPECT_TRUE(first.output.contains("Wrote a new database password setting"));
    EXPECT_TRUE(first.output.contains("Created"));
    // The file stays open, and is read again from its start after the second run.
    QFile file(setting());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString password = QString::fromUtf8(file.readAll()).trimmed();
    EXPECT_EQ(password.size(), 7);
    EXPECT_FALSE(first.output.contains(password)) << "the password is never shown";
    EXPECT_EQ(mode_of(setting()), 0600);
    EXPECT_TRUE(opensWith(password));
    // As long as a generated password, so its length is not what makes it fail.
    EXPECT_FALSE(opensWith("Wrong12"));

    // Taken after opensWith() has used the database, so that only the second run lies between the
    // two digests.
    const QByteArray before = digest(database());
    const auto second = run_setup(run(), environment());
    EXPECT_EQ(second.exitCode, 0);
    EXPECT_TRUE(second.output.contains("Kept the existing"));
    EXPECT_EQ(digest(database()), before);
    ASSERT_TRUE(file.seek(0));
    EXPECT_EQ(QString::fromUtf8(file.readAll()).trimmed(), password);
}

TEST_F(SetupTest, NeverRekeysOrReplacesAnExistingDatabase) {
    ASSERT_EQ(run_setup(run(), environment()).exitCode, 0);
    const QByteArray before = digest(database());

    // With the file gone and the variable unset, vok-setup has a database but no password for it.
    QFile::remove(setting());
    const auto withoutSetting = run_setup(run(), environment());
    EXPECT_EQ(withoutSetting.exitCode, 1);
    EXPECT_TRUE(withoutSetting.output.contains("never re-keys")) << withoutSetting.output.toStdString();
    EXPECT_FALSE(QFile::exists(setting())) << "no new setting for an old database";

    QStringList wrong = environment();
    // The setting file is still missing here, so the password comes from the environment alone.
    // The digest below is compared after both refusals and covers both.
    wrong.replace(1, "VOK_DB_PASSWORD=Other99");
    const auto withWrongSetting = run_setup(run(), wrong);
    EXPECT_EQ(withWrongSetting.exitCode, 1);
    EXPECT_TRUE(withWrongSetting.output.contains("does not open")) << withWrongSetting.output.toStdString();
    EXPECT_EQ(digest(database()), before);
}

TEST_F(SetupTest, PasswordFromTheEnvironmentWritesNoSettingFile) {
    QStringList env = environment();
    // A value that isn't empty makes run_setup set the variable instead of removing it.
    env.replace(1, "VOK_DB_PASSWORD=FromEnv7");
    const auto result = run_setup(run(), env);
    ASSERT_EQ(result.exitCode, 0) << result.output.toStdString();
    EXPECT_FALSE(QFile::exists(setting()));
    EXPECT_TRUE(opensWith("FromEnv7"));
}

TEST_F(SetupTest, MakesAZeroByteDatabaseAnewAndRefusesOneWithoutUserInfo) {
    QStringList env = environment();
    env.replace(1, "VOK_DB_PASSWORD=Setup77");
    ASSERT_TRUE(QDir().mkpath(run() + "/db"));
    // Opening for writing is enough to create the file with 0 bytes.
    QFile empty(database());
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    const auto fromEmpty = run_setup(run(), env);
    EXPECT_EQ(fromEmpty.exitCode, 0) << fromEmpty.output.toStdString();
    EXPECT_TRUE(fromEmpty.output.contains("Created")) << fromEmpty.output.toStdString();
    EXPECT_TRUE(opensWith("Setup77"));

    ASSERT_TRUE(QFile::remove(database()));
    // This database opens with the right password and lacks only User_Info, so the refusal can't
    // be blamed on the password.
    ASSERT_EQ(create_database(database(), "Setup77", {"CREATE TABLE Other ( x TEXT )"}), "");
    const QByteArray before = digest(database());
    const auto withoutTable = run_setup(run(), env);
    EXPECT_NE(withoutTable.exitCode, 0);
    EXPECT_TRUE(withoutTable.output.contains(database())) << withoutTable.output.toStdString();
    EXPECT_TRUE(withoutTable.output.contains("User_Info")) << withoutTable.output.toStdString();
    EXPECT_EQ(digest(database()), before);
    // The password is right, so this fails on the select: vok-setup has not added the missing
    // table.
    EXPECT_FALSE(opensWith("Setup77"));
}

// vok-setup killed while it writes a new setting, as a user's limits or a kill meet it: at its
// first byte (a file size limit of 0 with SIGXFSZ as a shell leaves it, to its default) and with
// the file written and flushed but not yet renamed into place. Neither leaves a setting, nor a
// database made with a password that was never stored, nor anything that stops the next run.
TEST_F(SetupTest, KilledWhileWritingTheSettingLeavesNoSettingAndTheNextRunMakesBoth) {
    // Options already set are kept in front of the added one: "a=1" becomes
    // "a=1:verify_asan_link_order=0". run_setup splits an entry at its first equals sign only, so
    // the later ones stay in the value.
    const QString asanOptions = qEnvironmentVariable("ASAN_OPTIONS");
    struct Kill {
        const char* name;
        std::function<void()> inChild;
        QStringList environment;
        int signal;
    } cases[] = {
        {"file size limit",
         [] {
             // Runs in the child before vok-setup starts, so the test process keeps its own
             // limits. The hard limit is read first and passed back unchanged; only the soft one
             // drops to 0. The limit concerns regular files, so output through the pipe still
             // arrives.
             rlimit none{};
             ::getrlimit(RLIMIT_FSIZE, &none);
             none.rlim_cur = 0;
             ::setrlimit(RLIMIT_FSIZE, &none);
             // An ignored signal stays ignored across exec, and the write would then fail with an
             // error instead of killing the process.
             std::signal(SIGXFSZ, SIG_DFL);
         },
         {},
         SIGXFSZ},
        // The sanitizers' run-time library need not come first when another one is preloaded.
        {"killed before the rename",
         {},
         {"LD_PRELOAD=" KILLED_AT_RENAME,
          "ASAN_OPTIONS=" + (asanOptions.isEmpty() ? QString() : asanOptions + ":") +
              "verify_asan_link_order=0"},
         SIGKILL},
    };
    for (const Kill& c : cases) {
        SCOPED_TRACE(c.name);
        // The run after the first kill makes a setting and a database, which must be gone before
        // the next case. Removing a folder that does not exist counts as success.
        ASSERT_TRUE(QDir(run()).removeRecursively() && QDir(settingFolder()).removeRecursively());
        const auto killed = run_setup(run(), environment() + c.environment, c.inChild);
        EXPECT_TRUE(killed.killed) << killed.output.toStdString();
        EXPECT_EQ(killed.exitCode, c.signal);
        EXPECT_FALSE(QFile::exists(setting()));
        EXPECT_FALSE(QFile::exists(database()));
        // What it left beside the setting is the owner's alone.
        for (const QFileInfo& left : QDir(settingFolder()).entryInfoList(QDir::Files | QDir::Hidden))
            EXPECT_EQ(mode_of(left.filePath()), 0600) << left.fileName().toStdString();

        // Without the limit or the preloaded library, and with whatever the killed run left still
        // in place.
        const auto next = run_setup(run(), environment());
        ASSERT_EQ(next.exitCode, 0) << next.output.toStdString();
        EXPECT_TRUE(next.output.contains("Wrote a new database password setting"))
            << next.output.toStdString();
        EXPECT_TRUE(next.output.contains("Created")) << next.output.toStdString();
        const QString password = settingPassword();
        EXPECT_EQ(password.size(), 7);
        EXPECT_TRUE(opensWith(password));
    }
}

// A directory, or the empty file that an older set-up left when it was stopped, is refused for
// what it is; once it is moved away, the next run makes the setting and the database.
TEST_F(SetupTest, ADirectoryOrAnEmptyFileAtTheSettingsPathIsRefusedAsSuch) {
    const struct {
        const char* name;
        std::function<bool(const QString&)> make;
        const char* problem;
    } cases[] = {
        {"directory", [](const QString& path) { return QDir().mkpath(path); }, " is a directory, not a file"},
        {"empty file",
         [](const QString& path) {
             // Constructing the QFile touches nothing; the folder is made before open() because
             // the conditions run from left to right. The mode is the 0600 of a proper setting,
             // which leaves emptiness as the only thing to refuse.
             QFile file(path);
             return QDir().mkpath(QFileInfo(path).absolutePath()) && file.open(QIODevice::WriteOnly) &&
                    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
         },
         " is an empty file: remove it and run the set-up again"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(QDir(run()).removeRecursively() && QDir(settingFolder()).removeRecursively());
        ASSERT_TRUE(c.make(setting()));
        const auto refused = run_setup(run(), environment());
        EXPECT_EQ(refused.exitCode, 1);
        EXPECT_TRUE(refused.output.contains(setting() + c.problem)) << refused.output.toStdString();
        EXPECT_FALSE(QFile::exists(database()));

        // QFile::remove does not delete directories, so the two cases need different calls.
        ASSERT_TRUE(QFileInfo(setting()).isDir() ? QDir(setting()).removeRecursively()
                                                 : QFile::remove(setting()));
        const auto next = run_setup(run(), environment());
        EXPECT_EQ(next.exitCode, 0) << next.output.toStdString();
        EXPECT_TRUE(opensWith(settingPassword()));
    }
}

// The login and the registration read the one row of User_Info: a database with more rows is
// refused as one without the table is, and left as it is.
TEST_F(SetupTest, AUserInfoOfMoreThanOneRowIsRefused) {
    QStringList env = environment();
    env.replace(1, "VOK_DB_PASSWORD=Setup77");
    ASSERT_TRUE(QDir().mkpath(run() + "/db"));
    // Each entry of rows is an SQL literal, hence the inner quotes in 'a'. No row and one row are
    // kept; two are refused even when both are NULL, so rows are counted and not values.
    const struct {
        QStringList rows;
        bool kept;
    } cases[] = {
        {{}, true},
        {{"NULL"}, true},
        {{"NULL", "NULL"}, false},
        {{"'a'", "NULL"}, false},
        {{"'a'", "'b'", "'c'"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows.join(", ").toStdString());
        // On the first pass there is nothing to remove, so the result is not checked.
        QFile::remove(database());
        QStringList schema{"CREATE TABLE User_Info ( Pw TEXT )"};
        // One insert for each row: 'a' and NULL give a schema of three statements, the table's
        // creation included.
        for (const QString& value : c.rows)
            schema << "INSERT INTO User_Info ( Pw ) VALUES ( " + value + " )";
        ASSERT_EQ(create_database(database(), "Setup77", schema), "");
        const QByteArray before = digest(database());
        const auto result = run_setup(run(), env);
        EXPECT_EQ(digest(database()), before);
        if (c.kept) {
            EXPECT_EQ(result.exitCode, 0) << result.output.toStdString();
            EXPECT_TRUE(result.output.contains("Kept the existing")) << result.output.toStdString();
            continue;
        }
        EXPECT_EQ(result.exitCode, 1) << result.output.toStdString();
        // The message must name the actual count, such as 3 for the last case.
        EXPECT_TRUE(result.output.contains(database() + " opens, but holds " +
                                           QString::number(c.rows.size()) + " rows in its table User_Info"))
            << result.output.toStdString();
        EXPECT_TRUE(result.output.contains("move it away and run vok-setup again"))
            << result.output.toStdString();
    }
}
