/*
 * Hands out what connections share: TLS contexts, made on first use and kept by fingerprint, and
 * match sockets, new for each call or one per address family.
 */
#include "platform/net/network.h"

#include "platform/net/match_socket.h"

namespace korvalen {

Network::~Network() = default;

const protocol::TlsContext& Network::TrustFor(const ServerEndpoint& server) {
    using protocol::TlsContext;
    const std::string& fingerprint = server.fingerprint;
    // Map references survive later insertions, so a returned context stays valid as others are
    // added.
    if (!_trustByFingerprint.contains(fingerprint)) {
        _trustByFingerprint.emplace(fingerprint, fingerprint.empty() ? TlsContext::TrustingAuthorities()
                                                                     : TlsContext::TrustingFingerprint(fingerprint));
    }
    return _trustByFingerprint.at(fingerprint);
}

std::shared_ptr<MatchSocket> Network::MatchSocketFor(bool isV6) {
    if (!_usage.sharesMatchSocket) return std::make_shared<MatchSocket>(_loop, isV6, false);
    std::shared_ptr<MatchSocket>& shared = _sharedMatchSockets[isV6 ? 1 : 0];
    // If making the socket throws, the slot stays empty and the next call tries again.
    if (!shared) shared = std::make_shared<MatchSocket>(_loop, isV6, true);
    return shared;
}

}  // namespace korvalen
