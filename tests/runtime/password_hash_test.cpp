/*
 * Checks that hashing and verifying treat a password as exact data, and that a lack of memory is
 * told apart from a wrong password.
 */
#include "runtime/crypto/password_hash.h"

#include "tests/support/hostile_texts.h"

#include <gtest/gtest.h>

using namespace vok;

TEST(PasswordHash, EveryPasswordIsHashedAsDataAndVerifiedExactly) {
    std::vector<QString> passwords = vok::test::hostile_texts();
    passwords.insert(passwords.end(), {"", "secret", "\tsecret"});
    for (const QString& password : passwords) {
        SCOPED_TRACE(password.left(40).toStdString());
        const QString hash = hash_password(password).value();
        EXPECT_TRUE(hash.startsWith("$argon2id$"));
        // Any text contains the empty string, so the empty password is replaced by a control
        // character that an Argon2 hash text does not hold.
        EXPECT_FALSE(hash.contains(password.isEmpty() ? QStringLiteral("\x01") : password));
        EXPECT_TRUE(verify_password(password, hash));
        EXPECT_FALSE(verify_password(password + "x", hash));
        EXPECT_NE(hash_password(password), hash) << "each hash has its own salt";
    }
    EXPECT_FALSE(verify_password("Secret", hash_password("secret").value()));
}

TEST(PasswordHash, StoredValuesThatAreNoHashAdmitNobody) {
    // Each value is offered as its own password, so a plain text comparison would let it in.
    for (const QString& stored : {QString(), QString(""), QString("secret"), QString(500, u'$')})
        EXPECT_FALSE(verify_password(stored, stored));
}

TEST(PasswordHash, MissingWorkMemoryIsReportedAsSuchNotAsAMismatch) {
    // Made before the failure is switched on, because hashing fails too from then on.
    const QString hash = hash_password("secret").value();
    set_password_memory_failure(true);
    EXPECT_EQ(hash_password("secret"), std::nullopt);
    EXPECT_EQ(check_password("secret", hash), PasswordCheck::NoMemory);
    set_password_memory_failure(false);
    EXPECT_EQ(check_password("secret", hash), PasswordCheck::Match);
    EXPECT_EQ(check_password("other", hash), PasswordCheck::Mismatch);
}
