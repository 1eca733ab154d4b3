#include "probe/room_line.h"

namespace korvalen::probe {

using namespace protocol::rooms;

RoomLine::RoomLine(Bench& bench, const Account& account, const std::string& version)
    : _bench(bench), _connection(bench.network) {
    _connection.On<Notice>([this](const Notice& notice) { notices.push_back(notice); });
    _connection.closed.Subscribe(_lifetime, [this](const protocol::Disconnection&) { isClosed = true; });
    _connection.Connect(bench.server);
    if (!Ask<Welcome>({Hello{account.ForRooms().ticket, version}})) {
        throw std::runtime_error("The server did not welcome an account to the room network");
    }
}

bool RoomLine::Enter(const protocol::rooms::Enter& request) {
    const int entered = Count<Entered>();
    const int refused = Count<EntryRefused>();
    Say({request});
    _bench.PollUntil([&] { return Count<Entered>() > entered || Count<EntryRefused>() > refused || isClosed; },
                     kPatienceSeconds);
    return Count<Entered>() > entered;
}

}  // namespace korvalen::probe
