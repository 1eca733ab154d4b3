/*
 * Keeps a device key in a file and seals bytes with libsodium's secretbox. What SealWith returns
 * is an encoded SealedBox, which carries all that OpenWith needs besides the key.
 */
#include "platform/keys/secret_key.h"

#include <sodium.h>

#include "base/log.h"
#include "protocol/secrets.h"

namespace korvalen {

namespace {

// The nonce is no secret, and travels with the cipher because opening needs the same one.
struct SealedBox {
    std::array<uint8_t, crypto_secretbox_NONCEBYTES> nonce{};
    Bytes cipher;

    void Describe(auto& fields) { fields(nonce, cipher); }
};

}  // namespace

SecretKey LoadOrCreateKey(const Path& file) {
    if (const std::optional<std::string> content = ReadFile(file)) {
        if (const auto key = protocol::TryDecode<SecretKey>(AsBytes(*content))) return *key;
        log::Warning("The device's secret is damaged, and was moved to {}", SetAside(file).string());
    }
    // Reached with no file or a damaged one. What was sealed under a lost key cannot be opened
    // with the new one.
    const Bytes key = protocol::SecureRandomBytes(sizeof(SecretKey));
    WriteFileAtomically(file, AsText(key), FileAccess::OwnerOnly);
    return protocol::Decode<SecretKey>(key);
}

Bytes SealWith(const SecretKey& key, ByteView plain) {
    protocol::StartCryptography();
    SealedBox box{.cipher = Bytes(plain.size() + crypto_secretbox_MACBYTES)};
    // A nonce must not serve twice under one key. At 24 bytes, random ones are long enough not to
    // meet.
    randombytes_buf(box.nonce.data(), box.nonce.size());
    crypto_secretbox_easy(box.cipher.data(), plain.data(), plain.size(), box.nonce.data(), key.data());
    return protocol::Encode(box);
}

std::optional<Bytes> OpenWith(const SecretKey& key, ByteView sealed) {
    protocol::StartCryptography();
    const auto box = protocol::TryDecode<SealedBox>(sealed);
    // Keeps the subtraction below from wrapping around. A cipher of just the 16-byte tag, which is
    // an empty plain text, opens to nothing too.
    if (!box || box->cipher.size() <= crypto_secretbox_MACBYTES) return std::nullopt;
    Bytes plain(box->cipher.size() - crypto_secretbox_MACBYTES);
    const int forged =
        crypto_secretbox_open_easy(plain.data(), box->cipher.data(), box->cipher.size(), box->nonce.data(), key.data());
    if (forged) return std::nullopt;
    return plain;
}

}  // namespace korvalen
