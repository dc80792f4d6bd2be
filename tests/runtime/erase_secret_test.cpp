// Erasing the program's copies of a secret.
#include "runtime/core/erase_secret.h"
#include "runtime/db/connect_string.h"
#include "runtime/db/transaction.h"

#include "settings/database_settings.h"
#include "tests/support/process_memory.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include <random>

using namespace vok;
using vok::test::MaskedSecret;
using vok::test::process_memory_holds;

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

// The password of the connect string is found in no memory of the process once the string and
// the parsed password are erased: the parse leaves no copy of its own behind.
TEST(EraseSecret, ParsingTheConnectStringLeavesNoCopyOfThePassword) {
    // Sixteen random letters: made here, in memory only, and looked for only masked.
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    std::random_device random;
    QString password;
    password.reserve(16);
    MaskedSecret secret;
    for (int i = 0; i < 16; ++i) {
        const char c = kLetters[random() % (sizeof kLetters - 1)];
        password += QChar::fromLatin1(c);
        secret.append(c);
    }
    QString dbparm = connect_dbparm(password);
    ASSERT_TRUE(process_memory_holds(secret)) << "the scan finds the password while it is held";

    ConnectStringResult parsed = parse_dbparm(dbparm);
    ASSERT_TRUE(parsed.settings);
    EXPECT_TRUE(parsed.settings->pwd == password);
    erase_secret(parsed.settings->pwd);
    erase_secret(dbparm);
    erase_secret(password);
    EXPECT_FALSE(process_memory_holds(secret));
}
