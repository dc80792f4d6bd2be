#include "background_connect.h"

#include "runtime/core/erase_secret.h"

#include <sqlcipher/sqlite3.h>

#include <QDir>

#include <memory>
#include <thread>
#include <utility>

namespace vok {
namespace {

// One connect on its own thread. The worker reads the settings and writes only m_result; the
// join in take() or in the destructor orders that write before every read of it.
class PendingConnect {
public:
    PendingConnect(const QString& dbms, const QString& dbparm, int busyTimeout)
        : m_dbms(dbms), m_dbparm(dbparm), m_busyTimeout(busyTimeout), m_directory(QDir::currentPath()),
          m_worker([this] { m_result = open_connection(m_dbms, m_dbparm, m_busyTimeout, m_directory); }) {}

    ~PendingConnect() {
        ConnectionResult unused = take();
        if (unused.db)
            sqlite3_close_v2(unused.db);
    }

    bool matches(const QString& dbms, const QString& dbparm, int busyTimeout,
                 const QString& directory) const {
        return dbms == m_dbms && dbparm == m_dbparm && busyTimeout == m_busyTimeout &&
               directory == m_directory;
    }

    // Waits for the worker; the connection is the caller's from here on.
    ConnectionResult take() {
        if (m_worker.joinable())
            m_worker.join();
        erase_secret(m_dbparm);
        return std::exchange(m_result, {});
    }

private:
    const QString m_dbms;
    QString m_dbparm;
    const int m_busyTimeout;
    const QString m_directory;
    ConnectionResult m_result;
    std::thread m_worker; // last, so that it starts once the members above exist
};

std::unique_ptr<PendingConnect>& pending() {
    static std::unique_ptr<PendingConnect> p;
    return p;
}

} // namespace

void start_background_connect(const QString& dbms, const QString& dbparm, int busyTimeout) {
    pending().reset();
    pending() = std::make_unique<PendingConnect>(dbms, dbparm, busyTimeout);
}

std::optional<ConnectionResult> take_background_connect(const QString& dbms, const QString& dbparm,
                                                        int busyTimeout, const QString& directory) {
    const std::unique_ptr<PendingConnect> connect = std::move(pending());
    if (!connect || !connect->matches(dbms, dbparm, busyTimeout, directory))
        return std::nullopt; // its destructor closes what it made
    return connect->take();
}

} // namespace vok
