#include "database_password.h"

#include <sodium.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vok {
namespace {

constexpr int kGeneratedLength = 7;

// The connect string carries the password after "PWD=", so it must not hold its separators.
bool fits_connect_string(const QString& password) {
    for (const QChar c : password) {
        if (c == u'\'' || c == u';' || c == u'{' || c == u'}' || c.isSpace() ||
            c.category() == QChar::Other_Control)
            return false;
    }
    return !password.isEmpty();
}

DatabasePasswordSetting checked(const QString& password, const QString& source) {
    if (!fits_connect_string(password))
        return {DatabasePasswordSetting::Status::Unusable,
                {},
                QStringLiteral("The database password setting in %1 is empty or holds spaces, quotes, "
                               "';', '{' or '}'.")
                    .arg(source)};
    return {DatabasePasswordSetting::Status::Found, password, {}};
}

} // namespace

QString database_password_file(const DatabasePasswordNames& names) {
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + u'/' + names.configFile;
}

DatabasePasswordSetting read_database_password(const DatabasePasswordNames& names) {
    const QByteArray variable = names.environmentVariable.toLocal8Bit();
    if (!qEnvironmentVariableIsEmpty(variable.constData()))
        return checked(qEnvironmentVariable(variable.constData()), names.environmentVariable);
    const QString path = database_password_file(names);
    QFile file(path);
    if (!file.exists())
        return {DatabasePasswordSetting::Status::Missing,
                {},
                QStringLiteral("There is no database password setting: set %1 or write the "
                               "password into %2 (mode 0600), as the set-up does.")
                    .arg(names.environmentVariable, path)};
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || (info.st_mode & 077) != 0)
        return {DatabasePasswordSetting::Status::Unusable,
                {},
                QStringLiteral("The database password setting %1 must be readable by its owner only "
                               "(chmod 600).")
                    .arg(path)};
    if (!file.open(QIODevice::ReadOnly))
        return {DatabasePasswordSetting::Status::Unusable,
                {},
                QStringLiteral("The database password setting %1 cannot be read: %2")
                    .arg(path, file.errorString())};
    QString text = QString::fromUtf8(file.readAll());
    while (text.endsWith(u'\n') || text.endsWith(u'\r'))
        text.chop(1);
    return checked(text, path);
}

QString generate_database_password() {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    if (sodium_init() < 0)
        return {};
    QString password;
    for (int i = 0; i < kGeneratedLength; ++i)
        password += QChar::fromLatin1(kAlphabet[randombytes_uniform(sizeof kAlphabet - 1)]);
    return password;
}

QString write_database_password_file(const QString& path, const QString& password) {
    if (!fits_connect_string(password))
        return QStringLiteral("No usable database password to write to %1").arg(path);
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return QStringLiteral("Cannot create the folder %1").arg(folder);
    ::chmod(QFile::encodeName(folder).constData(), 0700);
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return QStringLiteral("Cannot create %1: %2").arg(path, QString::fromLocal8Bit(strerror(errno)));
    const QByteArray bytes = password.toUtf8() + '\n';
    const bool written = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        // A partial file would be read as a wrong password by every later run.
        ::unlink(QFile::encodeName(path).constData());
        return QStringLiteral("Cannot write %1").arg(path);
    }
    return {};
}

} // namespace vok
