#pragma once

#include <functional>
#include <list>

#include "base/clock.h"
#include "server/accounts/tickets.h"
#include "server/rooms/room_hub.h"

namespace korvalen::server {

// A connection that keeps what the server tells it, and does as it is told by a test.
class BenchPeer final : public Peer {
public:
    BenchPeer(RoomHub& hub, PeerId id) : _hub(hub), _id(id), _address{.port = static_cast<uint16_t>(id)} {}

    PeerId Id() const override { return _id; }
    const protocol::Address& RemoteAddress() const override { return _address; }
    void SendFrame(ByteView frame) override;
    void Close(std::string_view) override { isClosed = true; }

    // A malformed command ends the connection, as on a real server.
    void Say(const protocol::rooms::Command& command);
    void Drop();

    // Nothing when the player got in.
    std::optional<protocol::RoomError> Enter(const protocol::rooms::Enter& request);

    // Opens a link and asks its relay for a seat.
    void JoinMatch(int seatCount);
    Bytes Seal(ByteView payload);

    // The newest notice of a kind.
    template <class Body>
    const Body* Last() const {
        for (auto notice = notices.rbegin(); notice != notices.rend(); ++notice) {
            if (const auto* body = std::get_if<Body>(&notice->body)) return body;
        }
        return nullptr;
    }

    std::vector<protocol::rooms::Notice> notices;
    std::optional<protocol::DatagramSeal> seal;
    bool isClosed = false;

private:
    RoomHub& _hub;
    PeerId _id;
    protocol::Address _address;
};

// A room hub without sockets, on a clock that stands still.
class RoomBench {
public:
    explicit RoomBench(RoomLimits limits = {});

    BenchPeer& Accept();
    BenchPeer& Connect(const protocol::UserId& user, const std::string& version = "1");
    void Pass(double seconds);

    ManualClock clock;
    Tickets tickets{Bytes(Tickets::kKeySize, 1), clock};
    std::list<BenchPeer> peers;
    std::vector<std::pair<protocol::Address, Bytes>> sentDatagrams;
    // Told of each datagram once it is kept. It may drop a player there and then, which the server must bear.
    std::function<void(const protocol::Address&)> onDatagram;
    RoomHub hub;
};

}  // namespace korvalen::server
