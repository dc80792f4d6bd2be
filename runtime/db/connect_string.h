#pragma once

#include <QString>

#include <optional>

namespace vok {

// The parts of an ODBC connect string that the database stand-in serves. The password is held
// only in memory and never appears in an error text.
struct ConnectSettings {
    QString driver;
    QString dbq;
    bool exclusive = false;
    QString uid;
    QString pwd;
};

struct ConnectStringResult {
    std::optional<ConnectSettings> settings;
    QString error;
};

// Reads the ConnectString='...' entry of a DBParm text (entries separated by ',') and its
// ODBC keywords (separated by ';', a value may be braced: {..}; keywords in any case).
ConnectStringResult parse_dbparm(const QString& dbparm);

} // namespace vok
