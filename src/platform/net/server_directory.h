#pragma once

#include <optional>

#include "base/event.h"
#include "platform/net/network.h"
#include "protocol/server_list.h"

namespace korvalen {

// The servers that share the game's back end, learned from the one that the game was given. Main thread only.
class ServerDirectory {
public:
    virtual ~ServerDirectory() = default;

    // Where the back ends and the remote configuration connect: the given server until a better one is known, and
    // another once it has been lost. The reference stays valid while its value changes.
    virtual const ServerEndpoint& Current() const = 0;

    // The nearest server of the region, or the nearest of all for Region::None. Nothing when no server that is up
    // stands in the region. A server whose region is not known yet stands in every region, as Region::None.
    virtual std::optional<protocol::ServerEntry> Find(protocol::Region region) const = 0;

    // A connection to the server could not be opened, or was lost. The server is taken for gone only once it still
    // fails while another answers, when all have been asked afresh: while none answers, the link that is down may be
    // the player's own.
    virtual void ReportLost(const ServerEndpoint& server) = 0;

    // From a report until the fresh answers, or the lack of any, have told whether the server is gone.
    virtual bool IsCheckingLoss() const { return false; }

    // Current() has moved on from a server that is gone, to this one. From Network::Poll.
    Event<const protocol::ServerEntry&> movedOn;

    // A server other than Current(), such as one that holds a room, is gone and Current() stays. From Network::Poll,
    // and not again while the server is known to be gone.
    Event<const ServerEndpoint&> otherLost;
};

// One server, whose region is learned only by connecting to it.
class FixedServerDirectory final : public ServerDirectory {
public:
    explicit FixedServerDirectory(ServerEndpoint server) : _server(std::move(server)) {}

    const ServerEndpoint& Current() const override { return _server; }
    std::optional<protocol::ServerEntry> Find(protocol::Region) const override {
        return protocol::ServerEntry{protocol::Region::None, _server.address, _server.fingerprint};
    }
    void ReportLost(const ServerEndpoint&) override {}

private:
    ServerEndpoint _server;
};

}  // namespace korvalen
