#pragma once

#include <algorithm>

#include "platform/net/server_connection.h"
#include "probe/account.h"
#include "protocol/rooms/room_commands.h"
#include "protocol/rooms/room_notices.h"

namespace korvalen::probe {

// A connection to the room network that speaks the protocol itself, so that it can say what no game would.
class RoomLine {
public:
    // Throws unless the server welcomes the account.
    RoomLine(Bench& bench, const Account& account, const std::string& version);

    void Say(const protocol::rooms::Command& command) { _connection.Send(command); }

    template <class Body>
    int Count() const {
        return static_cast<int>(std::ranges::count_if(
            notices, [](const protocol::rooms::Notice& notice) { return std::holds_alternative<Body>(notice.body); }));
    }
    template <class Body>
    const Body* Last() const {
        for (auto notice = notices.rbegin(); notice != notices.rend(); ++notice) {
            if (const auto* body = std::get_if<Body>(&notice->body)) return body;
        }
        return nullptr;
    }
    // Says the command and waits for the next notice of the kind; nothing if none came.
    template <class Body>
    std::optional<Body> Ask(const protocol::rooms::Command& command) {
        const int before = Count<Body>();
        Say(command);
        const bool hasCome = _bench.PollUntil([&] { return Count<Body>() > before || isClosed; }, kPatienceSeconds);
        return hasCome && !isClosed ? std::optional(*Last<Body>()) : std::nullopt;
    }
    // True once in the room; false if the server refused, or said nothing.
    bool Enter(const protocol::rooms::Enter& request);

    std::vector<protocol::rooms::Notice> notices;
    bool isClosed = false;

private:
    static constexpr double kPatienceSeconds = 10;

    Bench& _bench;
    ServerConnection _connection;
    Lifetime _lifetime;
};

}  // namespace korvalen::probe
