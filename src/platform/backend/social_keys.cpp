/*
 * Derives both keys from the token alone by hashing it, so the same token gives the same keys on
 * another device and nothing needs to be stored.
 */
#include "platform/backend/social_keys.h"

#include <sodium.h>

#include "platform/keys/secret_key.h"
#include "protocol/secrets.h"

namespace korvalen {

namespace {

protocol::LoginSecret Derive(const std::string& accessToken, std::string_view purpose) {
    protocol::StartCryptography();
    protocol::LoginSecret key;
    // The purpose is the hash's key, which sets the two results apart. It may have at most 64
    // bytes, and changing one would put existing links out of reach.
    crypto_generichash(key.data(), key.size(), AsBytes(accessToken).data(), accessToken.size(), AsBytes(purpose).data(),
                       purpose.size());
    return key;
}

}  // namespace

SocialKeys::SocialKeys(const std::string& accessToken)
    : _recordSecret(Derive(accessToken, "korvalen social record")),
      _sealingKey(Derive(accessToken, "korvalen social seal")) {}

Bytes SocialKeys::Seal(const Credentials& credentials) const {
    return SealWith(_sealingKey, protocol::Encode(credentials));
}

std::optional<Credentials> SocialKeys::Open(ByteView sealed) const {
    const std::optional<Bytes> plain = OpenWith(_sealingKey, sealed);
    return plain ? protocol::TryDecode<Credentials>(*plain) : std::nullopt;
}

}  // namespace korvalen
