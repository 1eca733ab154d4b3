#pragma once

#include <map>

#include "lockstep/relay/peer_link.h"
#include "protocol/faulty_proxy.h"
#include "server/rooms/room_guest.h"
#include "server/test_server.h"
#include "sim/run/runner.h"

namespace korvalen {

// One person who plays the real three against three: a room guest, and a runner on the guest's link to the match.
struct OnlinePlayer {
    // Opens the link, and plays with a stick that swings about, differently for each seat. The checksum of every
    // second's frame is kept. With finishAfter, the player's input asks to finish the match from that count on.
    void StartRunner(const Clock& clock, Lifetime& lifetime, int& desyncs, int finishAfter = 0);

    std::unique_ptr<RoomGuest> guest;
    std::unique_ptr<lockstep::PeerLink> link;
    std::unique_ptr<sim::Runner> runner;  // Null while out of the room.
    std::map<int32_t, uint64_t> checksums;
};

// Six people play the real three against three on a real server. The last is behind a faulty proxy.
class OnlineMatch {
public:
    using Player = OnlinePlayer;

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
    Lifetime _lifetime;
};

}  // namespace korvalen
