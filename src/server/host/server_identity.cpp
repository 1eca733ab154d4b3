#include "server/host/server_identity.h"

#include <cerrno>

#include "protocol/secrets.h"

namespace korvalen::server {

namespace {

std::string ReadRequiredFile(const Path& file) {
    std::optional<std::string> content = ReadFile(file);
    if (!content) throw FileError("read", file, ENOENT);
    return std::move(*content);
}

// Key and certificate share one file, so that a crash cannot leave one without the other.
Path KeepOwnCertificate(const Path& dataFolder) {
    const Path file = dataFolder / "certificate.pem";
    if (!ReadFile(file)) {
        const auto certificate = protocol::Certificate::GenerateSelfSigned();
        WriteFileAtomically(file, certificate.chain + certificate.privateKey, FileAccess::OwnerOnly);
    }
    return file;
}

}  // namespace

protocol::TlsContext LoadTlsContext(const ServerOptions& options) {
    const Path chain =
        options.certificateFile.empty() ? KeepOwnCertificate(options.dataFolder) : options.certificateFile;
    const Path key = options.keyFile.empty() ? chain : options.keyFile;
    try {
        return protocol::TlsContext::ForServer({ReadRequiredFile(chain), ReadRequiredFile(key)});
    } catch (const protocol::NetworkError& error) {
        throw protocol::NetworkError(chain.string() + ": " + error.what());
    }
}

std::string LoadServerId(const Path& dataFolder) {
    const Path file = dataFolder / "server.id";
    if (!ReadFile(file)) WriteFileAtomically(file, protocol::SecureRandomHex(16));
    return ReadRequiredFile(file);
}

}  // namespace korvalen::server
