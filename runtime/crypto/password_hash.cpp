/*
 * Hashes and checks passwords through libsodium, after sodium_ready has prepared the library. The
 * check keeps a wrong password apart from a check that could not run, and verify_password folds
 * both into false.
 */
#include "password_hash.h"

#include <sodium.h>

#include <atomic>
#include <cerrno>

namespace vok {
namespace {

std::atomic<bool> g_memoryFailure{false};

// sodium_init returns 1 when the library is already set up, so repeated calls pass and only a
// negative result counts as failure.
bool sodium_ready() {
    return !g_memoryFailure && sodium_init() >= 0;
}

} // namespace

std::optional<QString> hash_password(const QString& password) {
    if (!sodium_ready())
        return std::nullopt;
    const QByteArray bytes = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(out, bytes.constData(), static_cast<unsigned long long>(bytes.size()),
                              crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        return std::nullopt;
    return QString::fromLatin1(out);
}

PasswordCheck check_password(const QString& password, const QString& hash) {
    const QByteArray stored = hash.toLatin1();
    // The library reads the hash as a C string, so a text without room for its terminator, or with
    // a zero byte inside, is a mismatch from the start.
    if (hash.isEmpty() || stored.size() >= qsizetype(crypto_pwhash_STRBYTES) || stored.contains('\0'))
        return PasswordCheck::Mismatch;
    if (!sodium_ready())
        return PasswordCheck::NoMemory;
    const QByteArray bytes = password.toUtf8();
    // Cleared first, so that an ENOMEM left by an earlier call cannot turn a wrong password into
    // NoMemory.
    errno = 0;
    if (crypto_pwhash_str_verify(stored.constData(), bytes.constData(),
                                 static_cast<unsigned long long>(bytes.size())) == 0)
        return PasswordCheck::Match;
    // libsodium leaves ENOMEM from its allocation when the work memory is missing.
    return errno == ENOMEM ? PasswordCheck::NoMemory : PasswordCheck::Mismatch;
}

bool verify_password(const QString& password, const QString& hash) {
    return check_password(password, hash) == PasswordCheck::Match;
}

void set_password_memory_failure(bool fail) {
    g_memoryFailure = fail;
}

} // namespace vok
