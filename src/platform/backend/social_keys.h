#pragma once

#include "platform/backend/credentials.h"
#include "protocol/backend/backend_messages.h"

namespace korvalen {

// Two keys derived from a social network's access token: one names the link's record to the server, and the other,
// which never leaves the device, seals the credentials in it.
class SocialKeys {
public:
    explicit SocialKeys(const std::string& accessToken);

    const protocol::LoginSecret& RecordSecret() const { return _recordSecret; }

    Bytes Seal(const Credentials& credentials) const;

    // Nothing unless they were sealed under the same token.
    std::optional<Credentials> Open(ByteView sealed) const;

private:
    protocol::LoginSecret _recordSecret;
    protocol::LoginSecret _sealingKey;
};

}  // namespace korvalen
