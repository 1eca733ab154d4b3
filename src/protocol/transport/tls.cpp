/*
 * Runs TLS 1.3 through OpenSSL purely in memory. A context holds what sessions share: a server's
 * certificate and key, or a client's way of judging the server. Each session reads from one memory
 * buffer and writes to another; Decrypt fills the first and drives the handshake, and TakeOutgoing
 * empties the second. The caller therefore has to send what TakeOutgoing returns after Decrypt as
 * well as after Encrypt, and a client starts the handshake by calling Decrypt with no bytes.
 */
#include "protocol/transport/tls.h"

#include <array>

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include "protocol/transport/address.h"

namespace korvalen::protocol {

namespace {

// 20 years of 365 days make 630,720,000 seconds, which fits even a 32-bit long.
constexpr long kCertificateLifeSeconds = 20L * 365 * 86'400;
constexpr size_t kLargestRecord = 16 * 1024;

template <class Object, auto Free>
using Owned = std::unique_ptr<Object, std::integral_constant<decltype(Free), Free>>;
using OwnedBio = Owned<BIO, BIO_free>;
using OwnedCertificate = Owned<X509, X509_free>;
using OwnedKey = Owned<EVP_PKEY, EVP_PKEY_free>;

// Takes the newest entry of OpenSSL's error queue as the reason, then empties the queue so that a
// later failure is not blamed on it. Without a reason text, the problem stands alone.
void Check(bool succeeded, const char* problem) {
    if (succeeded) return;
    const char* reason = ERR_reason_error_string(ERR_peek_last_error());
    ERR_clear_error();
    throw NetworkError(reason ? std::string(problem) + ": " + reason : problem);
}

// The BIO reads the string in place, so the text must outlive it.
OwnedBio Reading(const std::string& text) {
    return OwnedBio(BIO_new_mem_buf(text.data(), static_cast<int>(text.size())));
}

Bytes Drain(BIO* bio) {
    Bytes bytes(BIO_ctrl_pending(bio));
    if (!bytes.empty()) BIO_read(bio, bytes.data(), static_cast<int>(bytes.size()));
    return bytes;
}

Bytes DigestOf(const X509* certificate) {
    Bytes digest(SHA256_DIGEST_LENGTH);
    X509_digest(certificate, EVP_sha256(), digest.data(), nullptr);
    return digest;
}

// The caller owns the result and must free it with SSL_CTX_free.
SSL_CTX* NewContext(const SSL_METHOD* method) {
    SSL_CTX* context = SSL_CTX_new(method);
    Check(context != nullptr, "Cannot set up TLS");
    SSL_CTX_set_min_proto_version(context, TLS1_3_VERSION);
    SSL_CTX_set_mode(context, SSL_MODE_RELEASE_BUFFERS);
    SSL_CTX_set_num_tickets(context, 0);
    return context;
}

// Stands in for the whole check of the chain: the pinned certificate is trusted whatever its names and dates.
int VerifyPinned(X509_STORE_CTX* store, void* digest) {
    if (DigestOf(X509_STORE_CTX_get0_cert(store)) == *static_cast<const Bytes*>(digest)) return 1;
    // This becomes the session's verify result, by which HasRejectedCertificate tells a refused
    // certificate from other failures.
    X509_STORE_CTX_set_error(store, X509_V_ERR_CERT_REJECTED);
    return 0;
}

}  // namespace

Certificate Certificate::GenerateSelfSigned() {
    const OwnedKey key(EVP_EC_gen("P-256"));
    const OwnedCertificate certificate(X509_new());
    Check(key && certificate, "Cannot make a key");

    X509* fields = certificate.get();
    X509_NAME* name = X509_get_subject_name(fields);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, AsBytes("localhost").data(), -1, -1, 0);
    X509_set_issuer_name(fields, name);
    X509_set_version(fields, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(fields), 1);
    X509_gmtime_adj(X509_getm_notBefore(fields), 0);
    X509_gmtime_adj(X509_getm_notAfter(fields), kCertificateLifeSeconds);
    // Signing comes last because the signature covers all the fields set before it.
    X509_set_pubkey(fields, key.get());
    Check(X509_sign(fields, key.get(), EVP_sha256()) > 0, "Cannot sign the certificate");

    const OwnedBio pem(BIO_new(BIO_s_mem()));
    PEM_write_bio_X509(pem.get(), fields);
    // Draining here empties the buffer, so that the second Drain yields the key alone.
    std::string chain(AsText(Drain(pem.get())));
    PEM_write_bio_PrivateKey(pem.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    return {std::move(chain), std::string(AsText(Drain(pem.get())))};
}

TlsContext TlsContext::ForServer(const Certificate& certificate) {
    const std::shared_ptr<SSL_CTX> context(NewContext(TLS_server_method()), SSL_CTX_free);

    const OwnedBio chain = Reading(certificate.chain);
    // The server's own certificate must come first in the text, followed by its issuers.
    const auto readNext = [&] { return OwnedCertificate(PEM_read_bio_X509(chain.get(), nullptr, nullptr, nullptr)); };
    const OwnedCertificate own = readNext();
    Check(own && SSL_CTX_use_certificate(context.get(), own.get()) == 1, "The certificate is not usable");
    while (const OwnedCertificate issuer = readNext()) SSL_CTX_add1_chain_cert(context.get(), issuer.get());
    // Running out of certificates leaves an error in the queue, which a later Check could
    // otherwise report as its reason.
    ERR_clear_error();

    // An empty pass phrase, or OpenSSL would ask at the terminal for one.
    char passPhrase[] = "";
    const OwnedKey key(PEM_read_bio_PrivateKey(Reading(certificate.privateKey).get(), nullptr, nullptr, passPhrase));
    // The last test makes sure that the key belongs to the certificate, which therefore has to be
    // loaded before it.
    Check(key && SSL_CTX_use_PrivateKey(context.get(), key.get()) == 1 && SSL_CTX_check_private_key(context.get()) == 1,
          "The private key is not usable");
    return TlsContext(context);
}

TlsContext TlsContext::TrustingAuthorities() {
    const std::shared_ptr<SSL_CTX> context(NewContext(TLS_client_method()), SSL_CTX_free);
    SSL_CTX_set_verify(context.get(), SSL_VERIFY_PEER, nullptr);
    Check(SSL_CTX_set_default_verify_paths(context.get()) == 1, "Cannot read the system's certificate authorities");
    return TlsContext(context);
}

TlsContext TlsContext::TrustingFingerprint(const std::string& fingerprint) {
    // A text that is no fingerprint matches no certificate.
    const auto digest = std::make_shared<Bytes>(FromHex(fingerprint).value_or(Bytes()));
    // OpenSSL keeps only a bare pointer to the digest. Capturing the shared pointer in the deleter
    // makes the digest live as long as the context.
    const std::shared_ptr<SSL_CTX> context(NewContext(TLS_client_method()),
                                           [digest](SSL_CTX* owned) { SSL_CTX_free(owned); });
    SSL_CTX_set_verify(context.get(), SSL_VERIFY_PEER, nullptr);
    SSL_CTX_set_cert_verify_callback(context.get(), VerifyPinned, digest.get());
    return TlsContext(context);
}

std::string TlsContext::Fingerprint() const {
    // Needs a context from ForServer, since the client contexts hold no certificate.
    return ToHex(DigestOf(SSL_CTX_get0_certificate(_context.get())));
}

// The session keeps a copy of the context, and with it the pinned digest that the handshake may
// still compare against.
TlsSession::TlsSession(const TlsContext& context)
    : _context(context), _session(SSL_new(context._context.get()), SSL_free) {
    Check(_session != nullptr, "Cannot set up TLS");
    SSL_set_bio(_session.get(), BIO_new(BIO_s_mem()), BIO_new(BIO_s_mem()));
}

TlsSession TlsSession::Accept(const TlsContext& context) {
    TlsSession session(context);
    SSL_set_accept_state(session._session.get());
    return session;
}

TlsSession TlsSession::Connect(const TlsContext& context, const std::string& host) {
    TlsSession session(context);
    SSL* ssl = session._session.get();
    SSL_set_connect_state(ssl);
    const bool isNumeric = X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl), host.c_str()) == 1;
    if (!isNumeric) {
        SSL_set1_host(ssl, host.c_str());
        SSL_set_tlsext_host_name(ssl, host.c_str());
    }
    return session;
}

Bytes TlsSession::Decrypt(ByteView received) {
    SSL* ssl = _session.get();
    if (!received.empty()) BIO_write(SSL_get_rbio(ssl), received.data(), static_cast<int>(received.size()));

    Bytes plain;
    std::array<uint8_t, kLargestRecord> record;
    // SSL_get_error also looks at this thread's error queue, so an entry left by another session
    // would make a healthy one seem broken.
    ERR_clear_error();
    int size = 0;
    while ((size = SSL_read(ssl, record.data(), static_cast<int>(record.size()))) > 0) {
        plain.insert(plain.end(), record.begin(), record.begin() + size);
    }
    // Wanting more input is the normal end of the loop: an incomplete record stays buffered for
    // the next call. Any other outcome throws, the other end's close notice included.
    Check(SSL_get_error(ssl, size) == SSL_ERROR_WANT_READ, "TLS failed");
    return plain;
}

void TlsSession::Encrypt(ByteView plain) {
    if (!plain.empty()) SSL_write(_session.get(), plain.data(), static_cast<int>(plain.size()));
}

Bytes TlsSession::TakeOutgoing() {
    SSL* ssl = _session.get();
    // Must come before the buffer is replaced, which frees the old one with whatever it still
    // holds.
    Bytes outgoing = Drain(SSL_get_wbio(ssl));
    // OpenSSL's buffer would stay as large as the largest burst.
    if (outgoing.size() > kLargestRecord) SSL_set0_wbio(ssl, BIO_new(BIO_s_mem()));
    return outgoing;
}

bool TlsSession::IsEstablished() const {
    return SSL_is_init_finished(_session.get());
}

bool TlsSession::HasRejectedCertificate() const {
    // The result starts out as X509_V_OK, so this is false until a check has failed.
    return SSL_get_verify_result(_session.get()) != X509_V_OK;
}

}  // namespace korvalen::protocol
