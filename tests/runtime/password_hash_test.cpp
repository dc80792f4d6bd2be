#include "runtime/crypto/password_hash.h"

#include "tests/support/hostile_texts.h"

#include <gtest/gtest.h>

using namespace vok;

TEST(PasswordHash, EveryPasswordIsHashedAsDataAndVerifiedExactly) {
    std::vector<QString> passwords = vok::test::hostile_texts();
    passwords.insert(passwords.end(), {"", "secret", "\tsecret"});
    for (const QString& password : passwords) {
        SCOPED_TRACE(password.left(40).toStdString());
        const QString hash = hash_password(password);
        EXPECT_TRUE(hash.startsWith("$argon2id$"));
        EXPECT_FALSE(hash.contains(password.isEmpty() ? QStringLiteral("\x01") : password));
        EXPECT_TRUE(verify_password(password, hash));
        EXPECT_FALSE(verify_password(password + "x", hash));
        EXPECT_NE(hash_password(password), hash) << "each hash has its own salt";
    }
    EXPECT_FALSE(verify_password("Secret", hash_password("secret")));
}

TEST(PasswordHash, StoredValuesThatAreNoHashAdmitNobody) {
    for (const QString& stored : {QString(), QString(""), QString("secret"), QString(500, u'$')})
        EXPECT_FALSE(verify_password(stored, stored));
}
