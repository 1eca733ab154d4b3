#include "server/accounts/password_hash.h"

#include <stdexcept>

#include <sodium.h>

#include "protocol/secrets.h"

namespace korvalen::server {

namespace {

// A device's password holds well over 128 random bits, which no guessing reaches at any cost per guess. A costlier hash
// would only make logins a way to exhaust the server. A hash records its own cost, so these can be raised.
constexpr unsigned kPasses = 1;
constexpr size_t kMemoryBytes = 256 * 1024;

}  // namespace

std::string HashPassword(const std::string& password) {
    protocol::StartCryptography();
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_argon2id_str(hash, password.data(), password.size(), kPasses, kMemoryBytes) != 0) {
        throw std::runtime_error("There is no memory for hashing a password");
    }
    return hash;
}

bool MatchesPasswordHash(const std::string& password, const std::string& hash) {
    protocol::StartCryptography();
    return crypto_pwhash_argon2id_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace korvalen::server
