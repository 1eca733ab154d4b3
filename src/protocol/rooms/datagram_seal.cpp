/*
 * Seals and opens the datagrams of one channel with ChaCha20-Poly1305 under a shared key. Seal
 * numbers each datagram, and the number goes into both the clear header and the nonce. Open checks
 * channel and counter first, then decrypts, and only then records the counter in a sliding window
 * of 64 bits, which is how a repeated datagram is recognised.
 */
#include "protocol/rooms/datagram_seal.h"

#include <limits>

#include <sodium.h>

#include "base/bit_stream.h"
#include "protocol/secrets.h"

namespace korvalen::protocol {
namespace {

constexpr size_t kHeaderSize = 8;
constexpr uint32_t kWindowSize = 64;
static_assert(DatagramSeal::kOverhead == kHeaderSize + crypto_aead_chacha20poly1305_ietf_ABYTES);
static_assert(sizeof(DatagramChannel::key) == crypto_aead_chacha20poly1305_ietf_KEYBYTES);

using Nonce = std::array<uint8_t, crypto_aead_chacha20poly1305_ietf_NPUBBYTES>;

// Both ends use one key and count from 1, so the sender is part of the nonce.
Nonce NonceOf(DatagramSeal::End sender, uint32_t counter) {
    // Zero-filled, because the sender and counter do not take up all twelve bytes.
    Nonce nonce{};
    BitStream::Writing(nonce).Serialize(sender, counter);
    return nonce;
}

}  // namespace

DatagramChannel DatagramChannel::Random() {
    StartCryptography();
    DatagramChannel channel{.id = randombytes_random()};
    crypto_aead_chacha20poly1305_ietf_keygen(channel.key.data());
    return channel;
}

DatagramSeal::DatagramSeal(const DatagramChannel& channel, End end) : _channel(channel), _end(end) {
    StartCryptography();
}

std::optional<uint32_t> DatagramSeal::ChannelOf(ByteView datagram) {
    if (datagram.size() < kOverhead) return std::nullopt;
    return static_cast<uint32_t>(BitStream::Reading(datagram).ReadBits(32));
}

ByteView DatagramSeal::Seal(ByteView payload) {
    // Wrapping round would use a nonce twice under the same key, which breaks the cipher, so
    // sealing stops for good.
    if (_lastSealed == std::numeric_limits<uint32_t>::max()) return {};
    ++_lastSealed;

    _sealed.resize(kOverhead + payload.size());
    // The header must be written before the encryption, which authenticates it as additional data:
    // a changed id or counter makes Open fail.
    BitStream::Writing(_sealed).Serialize(_channel.id, _lastSealed);
    crypto_aead_chacha20poly1305_ietf_encrypt(_sealed.data() + kHeaderSize, nullptr, payload.data(), payload.size(),
                                              _sealed.data(), kHeaderSize, nullptr, NonceOf(_end, _lastSealed).data(),
                                              _channel.key.data());
    return _sealed;
}

std::optional<ByteView> DatagramSeal::Open(ByteView datagram) {
    // A datagram shorter than kOverhead gives no id and so never equals ours, which keeps the
    // reads below within bounds.
    if (ChannelOf(datagram) != _channel.id) return std::nullopt;
    const auto counter = static_cast<uint32_t>(BitStream::Reading(datagram.subspan(4)).ReadBits(32));
    if (!IsFresh(counter)) return std::nullopt;

    const ByteView ciphertext = datagram.subspan(kHeaderSize);
    // The other end's nonce is used, so a datagram of our own that comes back does not decrypt.
    const Nonce nonce = NonceOf(_end == End::Client ? End::Server : End::Client, counter);
    _payload.resize(ciphertext.size());
    if (crypto_aead_chacha20poly1305_ietf_decrypt(_payload.data(), nullptr, nullptr, ciphertext.data(),
                                                  ciphertext.size(), datagram.data(), kHeaderSize, nonce.data(),
                                                  _channel.key.data()) != 0) {
        return std::nullopt;
    }
    // Only after authentication; otherwise a forged high counter would move the window past
    // genuine datagrams.
    Remember(counter);
    return ByteView(_payload).first(datagram.size() - kOverhead);
}

// Counter 0 is refused from the start, since _opened begins with bit 0 set.
bool DatagramSeal::IsFresh(uint32_t counter) const {
    if (counter > _newestOpened) return true;
    const uint32_t age = _newestOpened - counter;
    return age < kWindowSize && (_opened >> age & 1) == 0;
}

void DatagramSeal::Remember(uint32_t counter) {
    _openedNewest = counter > _newestOpened;
    if (_openedNewest) {
        const uint32_t step = counter - _newestOpened;
        // Shifting a 64-bit value by 64 or more is undefined, hence the zero. From newest 10,
        // counter 13 shifts by 3; a late 11 then has age 2, finds its bit clear and is accepted
        // once.
        _opened = step < kWindowSize ? _opened << step : 0;
        _newestOpened = counter;
    }
    _opened |= uint64_t{1} << (_newestOpened - counter);
}

}  // namespace korvalen::protocol
