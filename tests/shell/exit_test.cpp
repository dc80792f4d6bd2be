// The program ends by itself as soon as its last window has closed: a real process, from the
// frame's close to the end of the process.
#include "tests/shell/shell_fixture.h"

#include <QProcess>

#include <chrono>
#include <iostream>

using namespace vok;
using namespace vok::test;

namespace {

using ExitTest = ShellTest;

TEST_F(ExitTest, TheProgramEndsOnItsOwnOnceTheFrameHasClosed) {
    storePassword("pw");
    QProcess program;
    program.start(QStringLiteral(VOK_EXIT_RUN), {"pw"});
    ASSERT_TRUE(program.waitForStarted());
    // Generous: nothing ends the process from outside; it has to end by itself.
    ASSERT_TRUE(program.waitForFinished(60000)) << "still running after its frame closed";
    const auto ended = std::chrono::steady_clock::now().time_since_epoch();
    const QString output = QString::fromUtf8(program.readAllStandardOutput());
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0) << output.toStdString();
    ASSERT_TRUE(output.startsWith("closed ")) << output.toStdString();
    const long long closed = output.mid(7).trimmed().toLongLong();
    const long long lingered = (std::chrono::nanoseconds(ended).count() - closed) / 1000000;
    EXPECT_GE(lingered, 0);
    RecordProperty("ms_from_frame_close_to_exit", std::to_string(lingered));
    std::cout << "from the frame's close to the end of the process: " << lingered << " ms\n";
}

} // namespace
