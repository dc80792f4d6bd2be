#pragma once

#include <QString>
#include <QStringList>

namespace vok {

// Creates a new database file encrypted with `key` and runs `statements` in it as one
// transaction. Refuses when the file exists; on failure the new file is removed again.
// Returns an empty string or the engine's message.
QString create_database(const QString& path, const QString& key, const QStringList& statements);

} // namespace vok
