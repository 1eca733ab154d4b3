#pragma once

#include <deque>
#include <map>
#include <memory>

#include "base/clock.h"
#include "server/host/address_limiter.h"
#include "server/host/router.h"
#include "server/host/worker.h"

namespace korvalen::server {

// Every client's connection: admits them within the limits, and hands their messages to the router. Whatever one of
// them does wrong closes only that one. Network thread only.
class Connections {
public:
    Connections(protocol::EventLoop& loop, protocol::TlsContext tls, Router& router, const Limits& limits,
                const Clock& clock);

    void Admit(std::unique_ptr<protocol::TcpSocket> socket);
    void CloseAll();

private:
    class Connection;

    void NoteCrowding();
    bool HasRoomFor(const protocol::Address& address) const;
    void Remove(PeerId id);

    protocol::EventLoop& _loop;
    protocol::TlsContext _tls;
    Router& _router;
    const Limits& _limits;
    const Clock& _clock;
    AddressLimiter _arrivals;
    std::map<PeerId, std::shared_ptr<Peer>> _peers;
    std::map<protocol::Address, int> _countByHousehold;
    PeerId _lastId = 0;
    bool _isCrowded = false;
    // A connection keeps to one of them, chosen by its id.
    std::deque<Worker> _handshakers;
};

}  // namespace korvalen::server
