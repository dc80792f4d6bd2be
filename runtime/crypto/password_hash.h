#pragma once

#include <QString>

#include <optional>

namespace vok {

// Argon2id password hashes in libsodium's string form ("$argon2id$v=19$m=...,t=...,p=...$...").
// The password is hashed as its UTF-8 bytes, with libsodium's interactive work factors. Both
// operations need tens of megabytes of work memory; when it is not available they say so
// instead of throwing, since they run inside the screens' event handlers.

// A fresh hash with a random salt; nullopt when it cannot be made (no work memory).
std::optional<QString> hash_password(const QString& password);

enum class PasswordCheck { Match, Mismatch, NoMemory };

// Match only when `hash` is a well-formed hash of exactly `password`; NoMemory when the check
// could not run.
PasswordCheck check_password(const QString& password, const QString& hash);

// True only for a Match.
bool verify_password(const QString& password, const QString& hash);

// For tests: while set, hashing and checking fail as when the work memory is not available.
void set_password_memory_failure(bool fail);

} // namespace vok
