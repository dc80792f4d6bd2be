#pragma once

#include <QString>

namespace vok {

// Argon2id password hashes in libsodium's string form ("$argon2id$v=19$m=...,t=...,p=...$...").
// The password is hashed as its UTF-8 bytes, with libsodium's interactive work factors.

// A fresh hash with a random salt. Throws std::bad_alloc when the work memory is not available.
QString hash_password(const QString& password);

// True only when `hash` is a well-formed hash of exactly `password`.
bool verify_password(const QString& password, const QString& hash);

} // namespace vok
