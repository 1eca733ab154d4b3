#include "platform/net/network.h"

namespace korvalen {

const protocol::TlsContext& Network::TrustFor(const ServerEndpoint& server) {
    using protocol::TlsContext;
    const std::string& fingerprint = server.fingerprint;
    if (!_trustByFingerprint.contains(fingerprint)) {
        _trustByFingerprint.emplace(fingerprint, fingerprint.empty() ? TlsContext::TrustingAuthorities()
                                                                     : TlsContext::TrustingFingerprint(fingerprint));
    }
    return _trustByFingerprint.at(fingerprint);
}

}  // namespace korvalen
