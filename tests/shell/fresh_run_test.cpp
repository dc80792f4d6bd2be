/*
 * Runs the set-up in a temporary folder and then the program, inside this process, on what the
 * set-up made. The fixture gives both the same configuration directory, so that the program finds
 * the password file that the set-up wrote. One test goes from the start window through
 * registration and login to step 1, then starts the program and the set-up once more to show that
 * both keep what is there. The other scans the process memory for the database password after
 * start-up.
 */
#include "tests/shell/shell_fixture.h"
#include "tests/support/process_memory.h"
#include "tests/tools/setup_run.h"

#include "runtime/core/erase_secret.h"
#include "runtime/db/database_password.h"
#include "screens/w_step_1.h"
#include "settings/database_settings.h"
#include "shell/w_main.h"
#include "shell/w_start.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <string.h>

#include <fcntl.h>
#include <unistd.h>

using namespace vok;
using namespace vok::test;

namespace {

// A run folder made by the set-up, as the start command makes it, used by two runs in a row.
class FreshRunTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { prepare_windows(); }
    void SetUp() override {
        m_previousDirectory = QDir::currentPath();
        QDir().mkpath(run());
        QFile::link(qEnvironmentVariable("VOK_SOURCE_DIR") + "/bmp", run() + "/bmp");
    }
    void TearDown() override {
        destroy_all_windows();
        // Leaves the temporary folder before m_dir is destroyed and removes it.
        QDir::setCurrent(m_previousDirectory);
    }
    QString run() const { return m_dir.path() + "/run"; }
    QStringList environment() const {
        return {"XDG_CONFIG_HOME=" + m_dir.path() + "/config", "VOK_DB_PASSWORD="};
    }
    void enterRunFolder() const {
        qputenv("XDG_CONFIG_HOME", (m_dir.path() + "/config").toUtf8());
        qunsetenv("VOK_DB_PASSWORD");
        QDir::setCurrent(run());
    }
    // Gives null when the current sheet is of another class, so a null check also catches the
    // wrong sheet being shown.
    template <class W> static W* shown() { return dynamic_cast<W*>(gs_winname.data()); }
    // The password that the set-up wrote, read past the program and held only masked.
    MaskedSecret settingMasked() const {
        MaskedSecret secret;
        char bytes[64] = {};
        const int fd = ::open(QFile::encodeName(m_dir.path() + "/config/vok/db-password").constData(),
                              O_RDONLY | O_CLOEXEC);
        // If the open or the read fails, size is 0 or -1, the loop below does not run and secret
        // stays empty; the caller's check for 7 bytes then stops the test.
        const ssize_t size = fd < 0 ? 0 : ::read(fd, bytes, sizeof bytes);
        if (fd >= 0)
            ::close(fd);
        for (ssize_t i = 0; i < size && bytes[i] != '\n'; ++i)
            secret.append(bytes[i]);
        // Wipes the plain bytes, which the memory scan could otherwise find in this array. Unlike
        // a memset just before a return, explicit_bzero is not optimised away.
        explicit_bzero(bytes, sizeof bytes);
        return secret;
    }

    EnvironmentGuard m_environment{"XDG_CONFIG_HOME", "VOK_DB_PASSWORD"};
    QTemporaryDir m_dir;
    QString m_previousDirectory;
};

} // namespace

TEST_F(FreshRunTest, RegisterLogInReachStepOneThenARestartShowsTheLogin) {
    const auto setup = run_setup(run(), environment());
    ASSERT_EQ(setup.exitCode, 0) << setup.output.toStdString();
    enterRunFolder();
    MessageBoxRecorder boxes;
    {
        QElapsedTimer clock;
        clock.start();
        vok_application application;
        application.open(QString());
        auto* start = find_window_as<w_start>("w_start");
        ASSERT_NE(start, nullptr);
        EXPECT_TRUE(start->p_1->hasImage());
        ASSERT_TRUE(QTest::qWaitFor([] { return find_window("w_start") == nullptr; }, 10000));
        // The clock was started before open, so this is the least time from opening the start
        // window until it closes by itself.
        EXPECT_GE(clock.elapsed(), 3000);

        auto* frame = find_window_as<w_main>("w_main");
        auto* reg = shown<w_reg>();
        ASSERT_TRUE(frame && reg);
        EXPECT_TRUE(reg->p_1->hasImage() && reg->p_2->hasImage());
        EXPECT_EQ(reg->widget()->geometry(), frame->mdi_1->rect());
        QTest::keyClicks(reg->sle_1, "Velkaro 1");
        QTest::keyClicks(reg->sle_2, "Velkaro 1");
        QTest::mouseClick(reg->p_2, Qt::LeftButton, {}, QPoint(10, 10));

        auto* login = shown<w_login>();
        ASSERT_NE(login, nullptr);
        EXPECT_TRUE(login->p_1->hasImage() && login->p_2->hasImage());
        QTest::keyClicks(login->sle_1, "Velkaro 1");
        QTest::mouseClick(login->p_2, Qt::LeftButton, {}, QPoint(10, 10));
        auto* step1 = shown<w_step_1>();
        ASSERT_NE(step1, nullptr);
        EXPECT_EQ(step1->widget()->geometry(), frame->mdi_1->rect());
        destroy_all_windows();
    }
    {
        vok_application application;
        application.open(QString());
        // Closes the start window by hand instead of waiting for it. The login follows, not the
        // registration, because the password stored by the first run is still in the database.
        close_window("w_start");
        EXPECT_NE(shown<w_login>(), nullptr);
        destroy_all_windows();
    }
    EXPECT_TRUE(boxes.records().empty());
    const auto again = run_setup(run(), environment());
    EXPECT_EQ(again.exitCode, 0);
    EXPECT_TRUE(again.output.contains("Kept the existing"));
}

// Started as main starts it (the connection begun ahead, then the open event), with the password
// in the setting file: once the start window shows, no copy of the password is left in memory.
TEST_F(FreshRunTest, StartUpLeavesNoCopyOfTheDatabasePassword) {
    const auto setup = run_setup(run(), environment());
    ASSERT_EQ(setup.exitCode, 0) << setup.output.toStdString();
    const MaskedSecret secret = settingMasked();
    ASSERT_EQ(secret.bytes().size(), 7u);
    enterRunFolder();
    DatabasePasswordSetting setting = read_database_password(kDatabasePasswordNames);
    ASSERT_TRUE(process_memory_holds(secret)) << "the scan finds the password while it is held";
    // Has to come after the scan above, which needs a plain copy to find, and before the start-up,
    // or the last scan would find this copy.
    erase_secret(setting.password);

    MessageBoxRecorder boxes;
    start_database_connect();
    vok_application application;
    application.open(QString());
    ASSERT_NE(find_window("w_start"), nullptr);
    // Shows that the password was really used; a start that never connected could pass the scan
    // without proving anything.
    EXPECT_TRUE(sqlca.isConnected());
    EXPECT_TRUE(boxes.records().empty());
    EXPECT_FALSE(process_memory_holds(secret));
    destroy_all_windows();
}
