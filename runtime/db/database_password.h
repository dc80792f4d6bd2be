#pragma once

#include <QString>

namespace vok {

// Where a program keeps its database password setting: the environment variable when not empty,
// else the file at configFile under $XDG_CONFIG_HOME (default ~/.config), readable by its owner
// only. The program names both.
struct DatabasePasswordNames {
    QString environmentVariable;
    QString configFile;
};

// The database password setting. There is no built-in value, and the password never appears in
// a problem text.
struct DatabasePasswordSetting {
    enum class Status { Found, Missing, Unusable };
    Status status = Status::Missing;
    QString password;
    QString problem; // what is wrong, for the user, when not Found
};

DatabasePasswordSetting read_database_password(const DatabasePasswordNames& names);

// Where the setting file lives for this user.
QString database_password_file(const DatabasePasswordNames& names);

// Seven random letters and digits; empty when no random source is available.
QString generate_database_password();

// Writes a new setting file (mode 0600, its folder 0700); never replaces an existing file and
// never writes an empty or otherwise unusable password. The password goes to a new file in the
// same folder, is flushed to disk and only then renamed to `path`, so that the setting is there
// whole or not at all. Returns an empty string or what went wrong; a new file that could not be
// written whole is removed again.
QString write_database_password_file(const QString& path, const QString& password);

} // namespace vok
