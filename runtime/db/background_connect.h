#pragma once

#include "runtime/db/open_connection.h"

#include <QString>

#include <optional>

namespace vok {

// Connecting takes long, most of it the key derivation of the file's password. A program may
// start it on a worker thread at its very start, while its window system comes up; the next
// Transaction::connect with the same settings in the same current directory waits for that work
// and takes its connection over, so that the connection is used only by the connecting thread
// from then on. Other settings close it and connect anew. Call both from the GUI thread.
void start_background_connect(const QString& dbms, const QString& dbparm,
                              int busyTimeout = kDefaultBusyTimeout);

// For Transaction::connect: the result of the background connect once it has ended, when one
// was started with these settings; nothing otherwise. Either way none is pending afterwards, and
// its copy of the connect string is erased.
std::optional<ConnectionResult> take_background_connect(const QString& dbms, const QString& dbparm,
                                                        int busyTimeout, const QString& directory);

} // namespace vok
