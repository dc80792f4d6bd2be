#include "runtime/db/database_file.h"
#include "runtime/db/transaction.h"

#include "tests/support/test_run_folder.h"
#include "tests/tools/setup_run.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace vok;
using vok::test::run_setup;

namespace {

class SetupTest : public ::testing::Test {
protected:
    QString run() const { return m_dir.path() + "/run"; }
    QString setting() const { return m_dir.path() + "/config/vok/db-password"; }
    QString database() const { return run() + "/db/VOK.mdb"; }
    QStringList environment() const {
        return {"XDG_CONFIG_HOME=" + m_dir.path() + "/config", "VOK_DB_PASSWORD="};
    }

    static QByteArray digest(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly)
                   ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
                   : QByteArray();
    }
    // Whether the database opens with `password` and holds User_Info.
    bool opensWith(const QString& password) const {
        const QString previous = QDir::currentPath();
        QDir::setCurrent(run());
        Transaction t;
        t.setdbms("ODBC");
        t.setdbparm(connect_dbparm(password));
        t.connect();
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
    QFile file(setting());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString password = QString::fromUtf8(file.readAll()).trimmed();
    EXPECT_EQ(password.size(), 7);
    EXPECT_FALSE(first.output.contains(password)) << "the password is never shown";
    struct stat info {};
    ::stat(QFile::encodeName(setting()).constData(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_TRUE(opensWith(password));
    EXPECT_FALSE(opensWith("Wrong12"));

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

    QFile::remove(setting());
    const auto withoutSetting = run_setup(run(), environment());
    EXPECT_EQ(withoutSetting.exitCode, 1);
    EXPECT_TRUE(withoutSetting.output.contains("never re-keys")) << withoutSetting.output.toStdString();
    EXPECT_FALSE(QFile::exists(setting())) << "no new setting for an old database";

    QStringList wrong = environment();
    wrong.replace(1, "VOK_DB_PASSWORD=Other99");
    const auto withWrongSetting = run_setup(run(), wrong);
    EXPECT_EQ(withWrongSetting.exitCode, 1);
    EXPECT_TRUE(withWrongSetting.output.contains("does not open")) << withWrongSetting.output.toStdString();
    EXPECT_EQ(digest(database()), before);
}

TEST_F(SetupTest, PasswordFromTheEnvironmentWritesNoSettingFile) {
    QStringList env = environment();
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
    QFile empty(database());
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    const auto fromEmpty = run_setup(run(), env);
    EXPECT_EQ(fromEmpty.exitCode, 0) << fromEmpty.output.toStdString();
    EXPECT_TRUE(fromEmpty.output.contains("Created")) << fromEmpty.output.toStdString();
    EXPECT_TRUE(opensWith("Setup77"));

    ASSERT_TRUE(QFile::remove(database()));
    ASSERT_EQ(create_database(database(), "Setup77", {"CREATE TABLE Other ( x TEXT )"}), "");
    const QByteArray before = digest(database());
    const auto withoutTable = run_setup(run(), env);
    EXPECT_NE(withoutTable.exitCode, 0);
    EXPECT_TRUE(withoutTable.output.contains(database())) << withoutTable.output.toStdString();
    EXPECT_TRUE(withoutTable.output.contains("User_Info")) << withoutTable.output.toStdString();
    EXPECT_EQ(digest(database()), before);
    EXPECT_FALSE(opensWith("Setup77"));
}
