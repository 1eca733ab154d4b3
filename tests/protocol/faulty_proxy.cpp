/*
 * Sits between clients and a server and passes on TCP streams and UDP datagrams under conditions a
 * test can change: delay, loss of datagrams, or a cut line. One thread runs an event loop that
 * owns the sockets and the queue; calls from the test are posted to it and waited for. What
 * arrives from either side joins a single queue with a due time and leaves in order of arrival.
 * While the line is cut the queue is held, and streams resume where they stopped.
 */
#include "protocol/faulty_proxy.h"

#include <deque>
#include <future>
#include <map>
#include <random>
#include <thread>

#include "base/clock.h"
#include "protocol/transport/datagram_socket.h"
#include "protocol/transport/event_loop.h"
#include "protocol/transport/tcp_socket.h"

namespace korvalen {

using protocol::DatagramSocket;
using protocol::HostAndPort;
using protocol::TcpSocket;

class FaultyProxy::Relay {
public:
    // The thread starts last, once the sockets are listening and their handlers are set, since
    // from then on the loop uses these members.
    explicit Relay(const HostAndPort& server) : _server(server), _timer(_loop) {
        Listen();
        _listener->StartAccepting([this](std::unique_ptr<TcpSocket> client) { Accept(std::move(client)); });
        _datagrams->StartReceiving([this](const protocol::Address& from, ByteView bytes) { PassUp(from, bytes); });
        _thread = std::thread([this] { _loop.Run(); });
    }

    // The thread must have ended before the members it works with are destroyed.
    ~Relay() {
        _loop.Stop();
        _thread.join();
    }

    // Set before the thread starts and not changed later, so it can be read without going through
    // the loop.
    const HostAndPort& Address() const { return _address; }

    void SetConditions(Conditions conditions) {
        RunAndWait([&] {
            _conditions = conditions;
            // Restarts the queue after a cut, as nothing else would wake it. Deliveries already
            // queued keep the due time they were given.
            DeliverDue();
        });
    }

    void DropConnections() {
        // Bytes still queued for these streams find no entry under their ID and are dropped.
        RunAndWait([&] { _streams.clear(); });
    }

private:
    struct StreamPair {
        std::unique_ptr<TcpSocket> client;
        std::unique_ptr<TcpSocket> server;
        bool isServerConnected = false;
        Bytes waitingForServer;
    };

    struct Delivery {
        double due;
        std::function<void()> deliver;
    };

    // Runs the task on the loop's thread and returns once it is done, which is why callers may
    // capture locals by reference. An exception in the task comes out of get(). Called from the
    // loop's own thread it would wait for itself forever.
    void RunAndWait(std::function<void()> task) {
        // A packaged_task can't be copied; the shared pointer makes the posted lambda copyable.
        const auto packaged = std::make_shared<std::packaged_task<void()>>(std::move(task));
        std::future<void> done = packaged->get_future();
        _loop.Post([packaged] { (*packaged)(); });
        done.get();
    }

    // A free TCP port may be taken for UDP.
    void Listen() {
        for (int attemptsLeft = 20; !_datagrams; --attemptsLeft) {
            // Port 0 asks for any free port. The new listener is bound before the assignment
            // closes the old one, so a retry gets a different port.
            _listener = std::make_unique<protocol::TcpListener>(_loop, HostAndPort{_server.host, 0});
            try {
                _datagrams = std::make_unique<DatagramSocket>(_loop, _listener->LocalAddress());
            } catch (const protocol::NetworkError&) {
                // The count goes from 20 down to 0, so the error gets out after the 21st try.
                if (attemptsLeft == 0) throw;
            }
        }
        // Takes the resolved address of the proxy's own host and puts in the server's port, so
        // datagrams go to the same host and port number as the streams.
        _serverDatagrams = _listener->LocalAddress();
        _serverDatagrams.port = _server.port;
        _address = {_server.host, _listener->LocalAddress().port};
    }

    void Accept(std::unique_ptr<TcpSocket> client) {
        const int id = ++_lastStream;
        StreamPair& pair = _streams[id] = {std::move(client), std::make_unique<TcpSocket>(_loop)};
        // The end waits in the queue too, so bytes received before it still arrive. Both sides may
        // report an end; the second erase finds nothing.
        const auto end = [this, id](const std::string&) { Delay([this, id] { _streams.erase(id); }); };
        pair.client->Start({.onReceived = Passing(id, SendToServer), .onEnded = end});
        // The reference stays valid as other streams come and go, because a std::map doesn't move
        // its entries.
        pair.server->Connect(_server, {.onConnected = [&pair] { ServerConnected(pair); },
                                       .onReceived = Passing(id, SendToClient),
                                       .onEnded = end});
    }

    std::function<void(ByteView)> Passing(int id, void (*send)(StreamPair&, ByteView)) {
        return [this, id, send](ByteView bytes) {
            // Copies the bytes, since the view needn't outlive the callback, and looks the stream
            // up by ID on delivery, since it may have ended by then.
            Delay([this, id, send, copy = Bytes(bytes.begin(), bytes.end())] {
                if (const auto found = _streams.find(id); found != _streams.end()) send(found->second, copy);
            });
        };
    }

    static void SendToClient(StreamPair& pair, ByteView bytes) { pair.client->Send(bytes); }

    static void SendToServer(StreamPair& pair, ByteView bytes) {
        if (pair.isServerConnected) return pair.server->Send(bytes);
        // The client may send before the connection to the server stands; these bytes are kept and
        // go out first in ServerConnected.
        pair.waitingForServer.insert(pair.waitingForServer.end(), bytes.begin(), bytes.end());
    }

    static void ServerConnected(StreamPair& pair) {
        pair.isServerConnected = true;
        if (!pair.waitingForServer.empty()) pair.server->Send(pair.waitingForServer);
    }

    // Each client gets a socket of its own towards the server, by which the answers find their way back.
    void PassUp(const protocol::Address& client, ByteView datagram) {
        std::unique_ptr<DatagramSocket>& upstream = _upstreams[client];
        if (!upstream) {
            upstream = std::make_unique<DatagramSocket>(_loop, protocol::Address{.isV6 = client.isV6});
            upstream->StartReceiving(
                [this, client](const protocol::Address&, ByteView answer) { Pass(*_datagrams, client, answer); });
        }
        Pass(*upstream, _serverDatagrams, datagram);
    }

    void Pass(DatagramSocket& socket, const protocol::Address& to, ByteView datagram) {
        // Applies to datagrams alone: on a cut line they are lost, whereas stream bytes wait in
        // the queue. A loss of 0.25 drops about one in four.
        if (_conditions.isCut || std::bernoulli_distribution(_conditions.loss)(_random)) return;
        // Holding the socket by reference works because neither the proxy's socket nor the
        // upstream ones are removed while the relay lives.
        Delay([&socket, to, copy = Bytes(datagram.begin(), datagram.end())] { socket.Send(to, copy); });
    }

    void Delay(std::function<void()> deliver) {
        _deliveries.push_back({_clock.Seconds() + _conditions.delaySeconds, std::move(deliver)});
        // Starts the queue only if it was empty. Otherwise a timer, a delivery in progress or the
        // end of a cut will get to the new entry.
        if (_deliveries.size() == 1) DeliverDue();
    }

    // Delivers what is due and sets the timer for the rest: with the front due at 5.0 and the
    // clock at 4.8 it comes back in 0.2 seconds. Only the front is looked at, so a later entry
    // with a shorter delay can't overtake it.
    void DeliverDue() {
        while (!_conditions.isCut && !_deliveries.empty()) {
            const double wait = _deliveries.front().due - _clock.Seconds();
            if (wait > 0) return _timer.Start(wait, [this] { DeliverDue(); });
            _deliveries.front().deliver();
            // Removed only after delivery, so that a Delay called from within it sees a queue that
            // isn't empty and doesn't start a second loop.
            _deliveries.pop_front();
        }
    }

    HostAndPort _server;
    HostAndPort _address;
    protocol::Address _serverDatagrams;
    Conditions _conditions;
    SystemClock _clock;
    std::mt19937 _random;

    // Declared before the timer and sockets that are built on it, and so destroyed after them.
    protocol::EventLoop _loop;
    protocol::Timer _timer;
    std::unique_ptr<protocol::TcpListener> _listener;
    std::unique_ptr<DatagramSocket> _datagrams;
    std::map<int, StreamPair> _streams;
    int _lastStream = 0;
    std::map<protocol::Address, std::unique_ptr<DatagramSocket>> _upstreams;
    std::deque<Delivery> _deliveries;
    std::thread _thread;
};

FaultyProxy::FaultyProxy(const HostAndPort& server) : _relay(std::make_unique<Relay>(server)) {}

FaultyProxy::~FaultyProxy() = default;

const HostAndPort& FaultyProxy::Address() const {
    return _relay->Address();
}

void FaultyProxy::SetConditions(Conditions conditions) {
    _relay->SetConditions(conditions);
}

void FaultyProxy::DropConnections() {
    _relay->DropConnections();
}

}  // namespace korvalen
