#pragma once

#include <QString>

namespace vok {

// The program's database connection, shared by the application object, vok-setup and the tests:
// the ODBC connect string of the run folder's database for `password`, as a DBParm text. Header
// only, so that the set-up tool builds it without the shell.
inline QString connect_dbparm(const QString& password, bool exclusive = false) {
    return QStringLiteral("ConnectString='DRIVER={Microsoft Access Driver (*.mdb)};DBQ=.\\db\\VOK.mdb;"
                          "Exclusive=%1;UID=admin;PWD=%2'")
        .arg(exclusive ? 1 : 0)
        .arg(password);
}

} // namespace vok
