#pragma once

#include <QProcess>
#include <QString>

#include <gtest/gtest.h>

namespace vok::test {

// Starts db_holder in the current directory and waits until it holds the database.
inline void start_holder(QProcess& process, const QString& mode) {
    process.start(QStringLiteral(VOK_DB_HOLDER), {mode});
    ASSERT_TRUE(process.waitForStarted());
    ASSERT_TRUE(process.waitForReadyRead(10000));
    ASSERT_EQ(process.readLine().trimmed(), "ready");
}

inline void stop_holder(QProcess& process) {
    process.closeWriteChannel();
    process.waitForFinished(10000);
}

} // namespace vok::test
