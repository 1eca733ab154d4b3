#pragma once

#include <map>

#include "lockstep/relay/peer_link.h"
#include "protocol/faulty_proxy.h"
#include "server/rooms/room_guest.h"
#include "server/test_server.h"
#include "sim/run/runner.h"

namespace korvalen {

// Six people play the real three against three on a real server. The last is behind a faulty proxy.
class OnlineMatch {
public:
    struct Player {
        std::unique_ptr<RoomGuest> guest;
        std::unique_ptr<lockstep::PeerLink> link;
        std::unique_ptr<sim::Runner> runner;  // Null while out of the room.
        std::map<int32_t, uint64_t> checksums;
    };

    // Returns once everyone has a seat.
    OnlineMatch();

    // Everyone plays on, in real time.
    void PlayUntil(const std::function<bool()>& condition);

    // Likewise, but the clock skips ahead whenever everyone has kept up.
    void HurryUntil(const std::function<bool()>& condition);

    // The last player comes back with a new runner, which has yet to catch up.
    void Rejoin();
    bool HasLastCaughtUp() const;

    TestServer server;
    FaultyProxy proxy{server.Endpoint().address};
    Network network;
    std::array<Player, 6> players;
    int desyncs = 0;

private:
    void StartRunner(Player& player);

    Lifetime _lifetime;
};

}  // namespace korvalen
