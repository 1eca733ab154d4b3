#pragma once

#include <memory>
#include <string>

#include "base/bytes.h"

struct ssl_ctx_st;
struct ssl_st;

namespace korvalen::protocol {

// A server's certificate chain and private key, in PEM.
struct Certificate {
    std::string chain;
    std::string privateKey;

    static Certificate GenerateSelfSigned();
};

// The settings that TLS 1.3 sessions share. The factories throw NetworkError.
class TlsContext {
public:
    static TlsContext ForServer(const Certificate& certificate);
    static TlsContext TrustingAuthorities();
    static TlsContext TrustingFingerprint(const std::string& fingerprint);

    // Of a server's own certificate: its SHA-256, in hexadecimal.
    std::string Fingerprint() const;

private:
    friend class TlsSession;
    explicit TlsContext(std::shared_ptr<ssl_ctx_st> context) : _context(std::move(context)) {}

    std::shared_ptr<ssl_ctx_st> _context;
};

// One end of a TLS session, apart from any socket: what arrives is fed in, and what must leave is taken out.
class TlsSession {
public:
    static TlsSession Accept(const TlsContext& context);
    static TlsSession Connect(const TlsContext& context, const std::string& host);

    // Advances the handshake and returns the plain text that these bytes complete. Throws NetworkError.
    Bytes Decrypt(ByteView received);

    // Only once established.
    void Encrypt(ByteView plain);

    Bytes TakeOutgoing();

    bool IsEstablished() const;
    bool HasRejectedCertificate() const;

private:
    explicit TlsSession(const TlsContext& context);

    TlsContext _context;
    std::unique_ptr<ssl_st, void (*)(ssl_st*)> _session;
};

}  // namespace korvalen::protocol
