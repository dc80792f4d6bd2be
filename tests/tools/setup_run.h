#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>

namespace vok::test {

struct SetupRun {
    int exitCode;   // the signal's number when it was killed
    QString output; // stdout and stderr
    bool killed = false;
};

// Runs vok-setup on `folder` with the given environment additions (an empty value unsets);
// `inChild` runs in the new process before vok-setup starts there.
inline SetupRun run_setup(const QString& folder, const QStringList& environment,
                          const std::function<void()>& inChild = {}) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& entry : environment) {
        const QString name = entry.section(u'=', 0, 0);
        const QString value = entry.section(u'=', 1);
        if (value.isEmpty())
            env.remove(name);
        else
            env.insert(name, value);
    }
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (inChild)
        process.setChildProcessModifier(inChild);
    process.start(QStringLiteral(VOK_SETUP), {folder});
    const bool finished = process.waitForFinished(60000);
    return {process.exitCode(), QString::fromUtf8(process.readAll()),
            finished && process.exitStatus() == QProcess::CrashExit};
}

} // namespace vok::test
