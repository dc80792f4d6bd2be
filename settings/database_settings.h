#pragma once

#include "runtime/db/database_password.h"

#include <QString>

namespace vok {

// The program's database policy, shared by the application object, vok-setup and the tests.
// Header only, a layer of its own, so that the set-up tool and the database tests use it
// without the shell.

// Where the database password setting of the run is kept.
inline const DatabasePasswordNames kDatabasePasswordNames{QStringLiteral("VOK_DB_PASSWORD"),
                                                          QStringLiteral("vok/db-password")};

// The ODBC connect string of the run folder's database for `password`, as a DBParm text.
inline QString connect_dbparm(const QString& password, bool exclusive = false) {
    return QStringLiteral("ConnectString='DRIVER={Microsoft Access Driver (*.mdb)};DBQ=.\\db\\VOK.mdb;"
                          "Exclusive=%1;UID=admin;PWD=%2'")
        .arg(exclusive ? 1 : 0)
        .arg(password);
}

} // namespace vok
