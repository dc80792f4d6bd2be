// Erasing the program's copies of a secret.
#include "runtime/core/erase_secret.h"
#include "runtime/db/transaction.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

using namespace vok;

TEST(EraseSecret, EmptiesTheTextAndLeavesSharedCopiesAndLiteralsAlone) {
    QString own = QStringLiteral("Secret") + QString::number(7);
    erase_secret(own);
    EXPECT_TRUE(own.isEmpty());

    QString first = QStringLiteral("Shared") + QString::number(8);
    const QString second = first;
    erase_secret(first);
    EXPECT_TRUE(first.isEmpty());
    EXPECT_EQ(second, "Shared8") << "a copy that still holds it is not overwritten under it";

    QString literal = QStringLiteral("Literal9");
    erase_secret(literal); // read-only data: only let go
    EXPECT_TRUE(literal.isEmpty());

    QByteArray bytes = QByteArray("Bytes") + QByteArray::number(1);
    erase_secret(bytes);
    EXPECT_TRUE(bytes.isEmpty());
}

TEST(EraseSecret, TransactionLetsGoOfItsConnectString) {
    Transaction t;
    t.setdbparm(QStringLiteral("ConnectString='DRIVER={Microsoft Access Driver (*.mdb)};PWD=") +
                QString::number(42) + "'");
    ASSERT_TRUE(t.dbparm().contains("PWD=42"));
    t.erasedbparm();
    EXPECT_TRUE(t.dbparm().isEmpty());
}
