#include "server/host/server_identity.h"

#include <cctype>
#include <cerrno>

#include <fmt/core.h>
#include <sys/stat.h>

#include "protocol/secrets.h"

namespace korvalen::server {

namespace {

constexpr char kServerIdFile[] = "server.id";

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

// Each boot of a machine, or of a copy of its image, has one of its own.
std::string BootId() {
    std::string id = ReadFile("/proc/sys/kernel/random/boot_id").value_or("");
    while (!id.empty() && std::isspace(static_cast<unsigned char>(id.back()))) id.pop_back();
    return id;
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
    const Path file = dataFolder / kServerIdFile;
    if (!ReadFile(file)) WriteFileAtomically(file, protocol::SecureRandomHex(16));
    return ReadRequiredFile(file);
}

bool HasServerId(const Path& dataFolder) {
    return std::filesystem::exists(dataFolder / kServerIdFile);
}

ServerRun StartServerRun(const Path& dataFolder, const Clock& clock) {
    // A copy of the folder is another file on the disk.
    struct stat folder{};
    if (stat(dataFolder.c_str(), &folder) != 0) throw FileError("read", dataFolder, errno);
    return {
        .token = protocol::SecureRandomHex(16),
        .started = clock.UtcNow(),
        .place = fmt::format("{} {}:{}", BootId(), folder.st_dev, folder.st_ino),
    };
}

}  // namespace korvalen::server
