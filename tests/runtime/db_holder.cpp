// Another program holding the database of the current directory: "exclusive" connects with
// Exclusive=1, "shared" keeps a read lock. Prints "ready" and holds until its input closes.
#include "runtime/db/transaction.h"
#include "settings/database_settings.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    const bool exclusive = argc > 1 && std::strcmp(argv[1], "exclusive") == 0;
    vok::Transaction transaction;
    transaction.setdbms("ODBC");
    transaction.setdbparm(vok::connect_dbparm(qEnvironmentVariable("VOK_DB_PASSWORD"), exclusive));
    transaction.connect();
    if (!exclusive) {
        // In exclusive locking mode the first read takes a shared lock and keeps it.
        transaction.execute("PRAGMA locking_mode = EXCLUSIVE");
        transaction.selectRow("SELECT count(*) FROM sqlite_master");
    }
    if (transaction.sqlcode() != 0) {
        std::printf("failed %s\n", qPrintable(transaction.sqlerrtext()));
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    return 0;
}
