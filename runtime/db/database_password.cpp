/*
 * Finds, makes and stores the password that goes into the connect string. Reading asks the
 * environment variable first and the setting file second, and a text from either must pass
 * fits_connect_string before it counts as found. Writing applies the same test, then goes through
 * a temporary file, a flush, a rename and a flush of the folder, in that order. Problem texts name
 * the source of a setting, not its content.
 */
#include "database_password.h"

#include "runtime/core/erase_secret.h"

#include <sodium.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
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
    // The loop finds nothing wrong in an empty text, so that case is refused here.
    return !password.isEmpty();
}

DatabasePasswordSetting unusable(const QString& problem) {
    return {DatabasePasswordSetting::Status::Unusable, {}, problem};
}

DatabasePasswordSetting checked(const QString& password, const QString& source) {
    if (!fits_connect_string(password))
        return unusable(QStringLiteral("The database password setting in %1 is empty or holds spaces, "
                                       "quotes, ';', '{' or '}'.")
                            .arg(source));
    return {DatabasePasswordSetting::Status::Found, password, {}};
}

QString error_text(int error) {
    return QString::fromLocal8Bit(strerror(error));
}

// One write may take only part of the bytes: if 3 of 8 are accepted, data moves on by 3 and 5 are
// left for the next round. An interrupted call is repeated, and a result of zero counts as failure
// so that the loop cannot spin.
bool write_all(int fd, const QByteArray& bytes) {
    const char* data = bytes.constData();
    std::size_t left = std::size_t(bytes.size());
    while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        left -= std::size_t(n);
    }
    return true;
}

// The folder's entry of a renamed file reaches the disk only with the folder itself.
bool sync_folder(const QString& folder) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    // close may change errno, so the value from fsync is put back for the caller's message.
    const int error = errno;
    ::close(fd);
    errno = error;
    return synced;
}

} // namespace

QString database_password_file(const DatabasePasswordNames& names) {
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is ignored like an empty one; otherwise the setting's place would
    // depend on the current directory.
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + u'/' + names.configFile;
}

DatabasePasswordSetting read_database_password(const DatabasePasswordNames& names) {
    const QByteArray variable = names.environmentVariable.toLocal8Bit();
    // A variable that is not empty decides alone: when its value is unusable, the file is not
    // tried instead.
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
    const bool found = ::stat(QFile::encodeName(path).constData(), &info) == 0;
    if (found && S_ISDIR(info.st_mode))
        return unusable(QStringLiteral("The database password setting %1 is a directory, not a file: move "
                                       "it away, then write the password into a file of that name (mode "
                                       "0600), as the set-up does.")
                            .arg(path));
    // The mask covers the group and other bits: 0600 & 077 is 0 and passes, while 0640 & 077
    // leaves 040 and is refused. A file whose mode cannot be read is refused too.
    if (!found || (info.st_mode & 077) != 0)
        return unusable(
            QStringLiteral("The database password setting %1 must be readable by its owner only (chmod 600).")
                .arg(path));
    // Unbuffered and erased: no copy of the password stays in freed memory.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return unusable(QStringLiteral("The database password setting %1 cannot be read: %2")
                            .arg(path, file.errorString()));
    QByteArray bytes = file.readAll();
    QString text = QString::fromUtf8(bytes);
    erase_secret(bytes);
    // Drops the newline that write_database_password_file adds, and line ends left by an editor.
    // Spaces stay, so checked refuses them.
    while (text.endsWith(u'\n') || text.endsWith(u'\r'))
        text.chop(1);
    // What a set-up that was stopped before it wrote the password left.
    if (text.isEmpty())
        return unusable(
            QStringLiteral("The database password setting %1 is an empty file: remove it and run the set-up "
                           "again.")
                .arg(path));
    return checked(text, path);
}

QString generate_database_password() {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    if (sodium_init() < 0)
        return {};
    QString password;
    // sizeof counts the terminating zero, so 63 - 1 gives the 62 characters and an index from 0 to
    // 61. randombytes_uniform gives each index the same chance, which a plain remainder would not.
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
    // Written whole or not at all: a new file beside the setting (mode 0600 from its creation),
    // on disk before it takes the setting's name. A run killed before the rename leaves only that
    // new file, which no reader looks at.
    const QByteArray name = QFile::encodeName(path);
    // mkostemp replaces the six X in place, so this buffer holds the real name afterwards. The
    // file is made in the setting's own folder because a rename cannot cross file systems.
    QByteArray temporary = name + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return QStringLiteral("Cannot create a new file in %1: %2").arg(folder, error_text(errno));
    QByteArray bytes = password.toUtf8() + '\n';
    const bool written = write_all(fd, bytes) && ::fsync(fd) == 0;
    // Saved at once, since erasing and closing may change errno before the message is built.
    const int writeError = errno;
    erase_secret(bytes);
    // close stands first in the condition, so the descriptor is released even when writing failed.
    if (::close(fd) != 0 || !written) {
        ::unlink(temporary.constData());
        return QStringLiteral("Cannot write %1: %2").arg(path, error_text(written ? errno : writeError));
    }
    // No replace: a setting that appeared meanwhile (another set-up) is kept.
    if (::renameat2(AT_FDCWD, temporary.constData(), AT_FDCWD, name.constData(), RENAME_NOREPLACE) != 0) {
        // Kept before unlink, which may set errno itself.
        const int renameError = errno;
        ::unlink(temporary.constData());
        return QStringLiteral("Cannot create %1: %2").arg(path, error_text(renameError));
    }
    // The setting already has its final name here, so a failure is reported while the file stays
    // in place.
    if (!sync_folder(folder))
        return QStringLiteral("Cannot flush the folder %1 to disk: %2").arg(folder, error_text(errno));
    return {};
}

} // namespace vok
