#pragma once

#include <optional>

#include "base/files.h"
#include "platform/backend/credentials.h"

namespace korvalen {

class KeyStore;

// A random user name or password: 25 letters and digits.
std::string GenerateCredential();

// Where the device's credentials are kept: two lines, sealed by the key store. The two lines in the clear, as earlier
// versions wrote them, are read too. Failures are logged.
class CredentialsFile {
public:
    CredentialsFile(Path path, const KeyStore& keys) : _path(std::move(path)), _keys(keys) {}

    // Nothing when the file is missing or unreadable.
    std::optional<Credentials> Read() const;

    // An unreadable file may still be the only way into an account, so it is set aside first.
    void Write(const Credentials& credentials) const;
    // For an account that the server does not know: a database restored from a backup may know it again, so the file
    // is kept beside, as an unreadable one is.
    void SetAside() const;

private:
    std::optional<std::string> ReadLines() const;

    Path _path;
    const KeyStore& _keys;
};

}  // namespace korvalen
