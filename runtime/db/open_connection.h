#pragma once

#include <QString>

struct sqlite3;

namespace vok {

// How long a statement waits for another program's lock before it fails, unless told otherwise.
inline constexpr int kDefaultBusyTimeout = 5000; // milliseconds

// What connecting gives: the open handle, owned by the receiver (null on failure), and the
// status in the transaction object's terms (sqlCode 0 or -1, the engine's own text).
struct ConnectionResult {
    sqlite3* db = nullptr;
    long sqlCode = 0;
    long sqlDbCode = 0;
    QString sqlErrText;
};

// Connects as Transaction::connect describes, with DBQ resolved against `directory`. It touches
// nothing but its arguments and the new handle, so it may run on any thread; the handle is
// opened in serialized mode and may be handed to another thread once this has returned.
ConnectionResult open_connection(const QString& dbms, const QString& dbparm, int busyTimeout,
                                 const QString& directory);

} // namespace vok
