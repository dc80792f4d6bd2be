#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace vok::test {

struct SetupRun {
    int exitCode;
    QString output; // stdout and stderr
};

// Runs vok-setup on `folder` with the given environment additions (an empty value unsets).
inline SetupRun run_setup(const QString& folder, const QStringList& environment) {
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
    process.start(QStringLiteral(VOK_SETUP), {folder});
    process.waitForFinished(60000);
    return {process.exitCode(), QString::fromUtf8(process.readAll())};
}

} // namespace vok::test
