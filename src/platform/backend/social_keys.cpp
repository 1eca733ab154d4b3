#include "platform/backend/social_keys.h"

#include <sodium.h>

#include "protocol/secrets.h"

namespace korvalen {

namespace {

struct SealedBox {
    std::array<uint8_t, crypto_secretbox_NONCEBYTES> nonce{};
    Bytes cipher;

    void Describe(auto& fields) { fields(nonce, cipher); }
};

protocol::LoginSecret Derive(const std::string& accessToken, std::string_view purpose) {
    protocol::StartCryptography();
    protocol::LoginSecret key;
    crypto_generichash(key.data(), key.size(), AsBytes(accessToken).data(), accessToken.size(), AsBytes(purpose).data(),
                       purpose.size());
    return key;
}

}  // namespace

SocialKeys::SocialKeys(const std::string& accessToken)
    : _recordSecret(Derive(accessToken, "korvalen social record")),
      _sealingKey(Derive(accessToken, "korvalen social seal")) {}

Bytes SocialKeys::Seal(const Credentials& credentials) const {
    const Bytes plain = protocol::Encode(credentials);
    SealedBox box{.cipher = Bytes(plain.size() + crypto_secretbox_MACBYTES)};
    randombytes_buf(box.nonce.data(), box.nonce.size());
    crypto_secretbox_easy(box.cipher.data(), plain.data(), plain.size(), box.nonce.data(), _sealingKey.data());
    return protocol::Encode(box);
}

std::optional<Credentials> SocialKeys::Open(ByteView sealed) const {
    const auto box = protocol::TryDecode<SealedBox>(sealed);
    if (!box || box->cipher.size() <= crypto_secretbox_MACBYTES) return std::nullopt;
    Bytes plain(box->cipher.size() - crypto_secretbox_MACBYTES);
    const int forged = crypto_secretbox_open_easy(plain.data(), box->cipher.data(), box->cipher.size(),
                                                  box->nonce.data(), _sealingKey.data());
    return forged ? std::nullopt : protocol::TryDecode<Credentials>(plain);
}

}  // namespace korvalen
