#include "password_hash.h"

#include <sodium.h>

#include <new>
#include <stdexcept>

namespace vok {
namespace {

void ensure_sodium() {
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium cannot be initialised");
}

} // namespace

QString hash_password(const QString& password) {
    ensure_sodium();
    const QByteArray bytes = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(out, bytes.constData(), static_cast<unsigned long long>(bytes.size()),
                              crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw std::bad_alloc();
    return QString::fromLatin1(out);
}

bool verify_password(const QString& password, const QString& hash) {
    ensure_sodium();
    const QByteArray stored = hash.toLatin1();
    if (hash.isEmpty() || stored.size() >= qsizetype(crypto_pwhash_STRBYTES) || stored.contains('\0'))
        return false;
    const QByteArray bytes = password.toUtf8();
    return crypto_pwhash_str_verify(stored.constData(), bytes.constData(),
                                    static_cast<unsigned long long>(bytes.size())) == 0;
}

} // namespace vok
