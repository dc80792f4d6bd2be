/*
 * Checks how the database password setting is located, generated, written and read back. The tests
 * take the path from database_password_file, put a file or an environment variable in place and
 * look at the status, password and problem text that read_database_password returns. The fixture
 * points HOME at a temporary folder, so they work on real files and modes without touching the
 * user's own setting. An empty result from write_database_password_file means success; other text
 * is the problem.
 */
#include "runtime/db/database_password.h"

#include "settings/database_settings.h"
#include "tests/support/environment_guard.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>

#include <sys/resource.h>
#include <sys/stat.h>

using namespace vok;
using Status = DatabasePasswordSetting::Status;

namespace {

// An environment of its own: HOME and XDG_CONFIG_HOME in a temporary folder, no VOK_DB_PASSWORD.
class DatabasePasswordTest : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("HOME", m_home.path().toUtf8());
        qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("VOK_DB_PASSWORD");
    }
    // Members are constructed before SetUp runs, so the guard is in place before the three
    // variables change.
    test::EnvironmentGuard m_environment{"HOME", "XDG_CONFIG_HOME", "VOK_DB_PASSWORD"};
    QTemporaryDir m_home;
};

// Writes `bytes` as an owner-only file in a new owner-only folder; 0 or the error number.
int write_file(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    ::chmod(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), 0700);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return file.error();
    file.close();
    return ::chmod(QFile::encodeName(path).constData(), 0600);
}

// A path that stat cannot read gives 0, as info starts zeroed, and so matches neither 0600 nor
// 0700.
int mode_of(const QString& path) {
    struct stat info {};
    ::stat(QFile::encodeName(path).constData(), &info);
    // Drops the file type bits: 0100600 for a regular file becomes 0600.
    return int(info.st_mode & 0777);
}

} // namespace

TEST_F(DatabasePasswordTest, MissingSettingSaysWhereToPutIt) {
    EXPECT_EQ(database_password_file(kDatabasePasswordNames), m_home.path() + "/.config/vok/db-password");
    const DatabasePasswordSetting setting = read_database_password(kDatabasePasswordNames);
    EXPECT_EQ(setting.status, Status::Missing);
    EXPECT_TRUE(setting.problem.contains("VOK_DB_PASSWORD"));
    EXPECT_TRUE(setting.problem.contains(database_password_file(kDatabasePasswordNames)));
    qputenv("XDG_CONFIG_HOME", (m_home.path() + "/xdg").toUtf8());
    EXPECT_EQ(database_password_file(kDatabasePasswordNames), m_home.path() + "/xdg/vok/db-password");
}

TEST_F(DatabasePasswordTest, WrittenFileIsOwnerOnlyAndNeverReplaced) {
    const QString password = generate_database_password();
    ASSERT_EQ(password.size(), 7);
    for (const QChar c : password)
        EXPECT_TRUE(c.isLetterOrNumber() && c.unicode() < 128);
    EXPECT_NE(generate_database_password(), password);

    const QString path = database_password_file(kDatabasePasswordNames);
    ASSERT_EQ(write_database_password_file(path, password), "");
    EXPECT_EQ(mode_of(path), 0600);
    EXPECT_EQ(mode_of(QFileInfo(path).absolutePath()), 0700);
    EXPECT_NE(write_database_password_file(path, "Other12"), "");
    // Hidden files are listed too, so a temporary file left under a dotted name would show up.
    EXPECT_EQ(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden),
              QStringList{"db-password"});
    // The refused second write must have left the first password in the file.
    const DatabasePasswordSetting setting = read_database_password(kDatabasePasswordNames);
    EXPECT_EQ(setting.status, Status::Found);
    EXPECT_EQ(setting.password, password);

    qputenv("VOK_DB_PASSWORD", "FromEnv1");
    EXPECT_EQ(read_database_password(kDatabasePasswordNames).password, "FromEnv1")
        << "the environment comes first";
}

TEST_F(DatabasePasswordTest, FailedWriteLeavesNoFileAndAnEmptyPasswordIsNeverWritten) {
    const QString path = database_password_file(kDatabasePasswordNames);
    EXPECT_NE(write_database_password_file(path, QString()), "");
    EXPECT_FALSE(QFile::exists(path)) << "no file for an empty password";

    // A file size limit below the password's length makes the write come up short.
    rlimit previous{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    // Going over the limit raises SIGXFSZ, which ends the process by default; with the signal
    // ignored, the write fails with an error instead.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered, to 3 bytes for a password of 7; with the hard limit
    // unchanged, an unprivileged process can raise it again.
    rlimit small = previous;
    small.rlim_cur = 3;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is kept and checked after the limit is restored, because the limit covers the
    // whole process, including files the test run itself may write.
    const QString problem = write_database_password_file(path, "Abc1234");
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_NE(problem, "");
    EXPECT_FALSE(QFile::exists(path)) << "no setting from a write that came up short";
    EXPECT_EQ(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden), QStringList())
        << "nor the new file it was written to";
    EXPECT_EQ(read_database_password(kDatabasePasswordNames).status, Status::Missing);

    ASSERT_EQ(write_database_password_file(path, "Abc1234"), "") << "a later run can write it";
    EXPECT_EQ(read_database_password(kDatabasePasswordNames).password, "Abc1234");
}

TEST_F(DatabasePasswordTest, UnusableSettingsNameTheProblemButNeverTheValue) {
    const QString path = database_password_file(kDatabasePasswordNames);
    ASSERT_EQ(write_database_password_file(path, "Abc1234"), "");
    ::chmod(QFile::encodeName(path).constData(), 0644);
    DatabasePasswordSetting setting = read_database_password(kDatabasePasswordNames);
    EXPECT_EQ(setting.status, Status::Unusable);
    EXPECT_TRUE(setting.problem.contains("chmod 600"));
    EXPECT_FALSE(setting.problem.contains("Abc1234"));

    // The empty value counts as set but unusable, not as missing; the others hold a semicolon,
    // quote, brace or space.
    for (const char* value : {"", "a;PWD=b", "it's", "{x}", "two words"}) {
        qputenv("VOK_DB_PASSWORD", value);
        setting = read_database_password(kDatabasePasswordNames);
        EXPECT_EQ(setting.status, Status::Unusable) << value;
        // Every text contains the empty string, so that value is left out of the check.
        EXPECT_TRUE(*value == 0 || !setting.problem.contains(value));
    }
}

// What stands at the setting's path instead of a password file is named for what it is.
TEST_F(DatabasePasswordTest, ADirectoryOrAnEmptyFileAtTheSettingsPathIsNamedAsSuch) {
    const QString path = database_password_file(kDatabasePasswordNames);
    // The lambdas hold path by reference and run only in the loop. The second directory is
    // owner-only, so its mode gives no ground for complaint and it must be refused for being a
    // directory. The lone line end shows that a file with a byte in it can still count as empty.
    const struct {
        const char* name;
        std::function<void()> arrange;
        QString problem;
    } cases[] = {
        {"directory", [&] { QDir().mkpath(path); }, path + " is a directory, not a file"},
        {"owner-only directory",
         [&] {
             QDir().mkpath(path);
             ::chmod(QFile::encodeName(path).constData(), 0700);
         },
         path + " is a directory, not a file"},
        {"empty file", [&] { ASSERT_EQ(write_file(path, ""), 0); }, path + " is an empty file: remove it"},
        {"line end only", [&] { ASSERT_EQ(write_file(path, "\n"), 0); },
         path + " is an empty file: remove it"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the case before left: a directory still at the path would make write_file
        // fail.
        QDir(QFileInfo(path).absolutePath()).removeRecursively();
        // A failed ASSERT_EQ inside the lambda leaves only the lambda, so the checks below still
        // run.
        c.arrange();
        const DatabasePasswordSetting setting = read_database_password(kDatabasePasswordNames);
        EXPECT_EQ(setting.status, Status::Unusable);
        EXPECT_TRUE(setting.problem.contains(c.problem)) << setting.problem.toStdString();
        EXPECT_NE(write_database_password_file(path, "Abc1234"), "") << "nothing is written over it";
    }
}
