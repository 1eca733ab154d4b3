/*
 * Makes and checks tickets in two encoded layers: a claim with the user and expiry, and around it
 * the claim's bytes with their authentication tag. Issue builds them from the inside out; Verify
 * opens the outer one and decodes the claim only once the tag matches.
 */
#include "server/accounts/tickets.h"

#include <sodium.h>

#include "protocol/secrets.h"
#include "protocol/wire/codec.h"

namespace korvalen::server {

namespace {

static_assert(Tickets::kKeySize == crypto_auth_KEYBYTES);

struct Claim {
    protocol::UserId user;
    DateTime expiry;

    void Describe(auto& fields) { fields(user, expiry.ticks); }
};

struct SignedClaim {
    // Kept as bytes, so that the tag is checked over exactly what was signed.
    Bytes claim;
    std::array<uint8_t, crypto_auth_BYTES> signature{};

    void Describe(auto& fields) { fields(claim, signature); }
};

}  // namespace

Tickets::Tickets(Bytes key, const Clock& clock) : _key(std::move(key)), _clock(clock) {
    // crypto_auth reads kKeySize bytes whatever the vector holds, so a shorter key must stop here.
    if (_key.size() != kKeySize) throw std::runtime_error("The key for login tickets is damaged");
    protocol::StartCryptography();
}

protocol::Ticket Tickets::Issue(const protocol::UserId& user) const {
    SignedClaim ticket{protocol::Encode(Claim{user, _clock.UtcNow().AddSeconds(kLifetimeSeconds)})};
    crypto_auth(ticket.signature.data(), ticket.claim.data(), ticket.claim.size(), _key.data());
    return protocol::Ticket(AsText(protocol::Encode(ticket)));
}

std::optional<protocol::UserId> Tickets::Verify(const protocol::Ticket& ticket) const {
    const auto shown = protocol::TryDecode<SignedClaim>(AsBytes(ticket));
    if (!shown || shown->claim.empty()) return std::nullopt;
    if (crypto_auth_verify(shown->signature.data(), shown->claim.data(), shown->claim.size(), _key.data()) != 0) {
        return std::nullopt;
    }
    const auto claim = protocol::Decode<Claim>(shown->claim);
    // A ticket issued at noon on the 1st is accepted up to and including noon on the 8th.
    if (claim.expiry < _clock.UtcNow()) return std::nullopt;
    return claim.user;
}

}  // namespace korvalen::server
