/*
 * Runs the network threads beside the main one, each with its own event loop, socket and match
 * host. A thread advances its host on a timer set for the next tick due, and a datagram that
 * reaches the wrong thread is posted to the loop of the right one. Lane 0 is the main thread's,
 * and lane n is at n - 1 among the others.
 */
#include "server/rooms/network_threads.h"

#include <algorithm>
#include <functional>
#include <thread>

#include "base/clock.h"
#include "base/log.h"

namespace korvalen::server {

namespace {

// Matches whose ticks fall this close together share one wake-up; a thread without any looks at its load as often.
constexpr double kShortestWaitSeconds = 0.0005;
// It is also the longest wait, so a match started meanwhile is noticed within this time.
constexpr double kIdleWaitSeconds = 0.05;

}  // namespace

// The order of the members matters: the socket and the timer are built on the loop, and the host
// sends through the socket.
struct NetworkThreads::Beside {
    Beside(NetworkThreads& threads, Lane lane, const protocol::Address& address, const Clock& clock)
        : clock(clock),
          socket(loop, address, {.sharesAddress = true, .batches = true}),
          host(clock, std::bind_front(&protocol::DatagramSocket::Send, &socket), lane,
               std::bind_front(&NetworkThreads::Forward, &threads)),
          timer(loop) {}

    void Start() {
        socket.StartReceiving(std::bind_front(&MatchHost::ReceiveDatagram, &host));
        loop.Post([this] { Advance(); });
        thread = std::thread(&Beside::Run, this);
    }

    void Advance() {
        const std::optional<double> next = host.Advance();
        const double wait = next ? *next - clock.Seconds() : kIdleWaitSeconds;
        // A tick already overdue gives a negative wait, which becomes 0.0005; one due in 0.2
        // seconds is looked at again after 0.05.
        timer.Start(std::clamp(wait, kShortestWaitSeconds, kIdleWaitSeconds), [this] { Advance(); });
    }

    // One match's fault must not end everyone's.
    void Run() {
        for (;;) {
            try {
                return loop.Run();
            } catch (const std::exception& error) {
                log::Error("A network thread goes on after an error: {}", error.what());
                // An error out of Advance skips the restart of the timer, and without this post
                // the thread's ticks would stop.
                loop.Post([this] { Advance(); });
            }
        }
    }

    void Stop() {
        loop.Stop();
        thread.join();
    }

    const Clock& clock;
    protocol::EventLoop loop;
    protocol::DatagramSocket socket;
    MatchHost host;
    protocol::Timer timer;
    std::thread thread;
};

NetworkThreads::NetworkThreads(int count, protocol::EventLoop& mainLoop, protocol::DatagramSocket& mainSocket,
                               const Clock& clock)
    : _mainLoop(mainLoop),
      _mainHost(std::make_unique<MatchHost>(clock, std::bind_front(&protocol::DatagramSocket::Send, &mainSocket),
                                            Lane{0, count}, std::bind_front(&NetworkThreads::Forward, this))) {
    const protocol::Address address = mainSocket.LocalAddress();
    for (int index = 1; index < count; ++index) {
        _beside.push_back(std::make_unique<Beside>(*this, Lane{index, count}, address, clock));
    }
    // Without the steering, the system picks a socket by the sender's address, and the datagram is handed over.
    if (count > 1) {
        try {
            mainSocket.SteerByFirstByte(count);
        } catch (const protocol::NetworkError& error) {
            log::Warning("{}; each datagram is handed to its match's thread instead", error.what());
        }
    }
    // Starting waits until every thread's entry is in place, as a running thread may forward to
    // any of them and reads the list without a lock.
    for (const auto& beside : _beside) beside->Start();
}

NetworkThreads::~NetworkThreads() {
    // All are joined before the first is destroyed, since one still running could post to
    // another's loop.
    for (const auto& beside : _beside) beside->Stop();
}

MatchLanes NetworkThreads::Lanes() {
    std::vector<std::pair<MatchHost*, Handoff>> hosts{{_mainHost.get(), {}}};
    for (const auto& beside : _beside) {
        hosts.emplace_back(&beside->host, std::bind_front(&protocol::EventLoop::Post, &beside->loop));
    }
    return MatchLanes(std::move(hosts), std::bind_front(&protocol::EventLoop::Post, &_mainLoop));
}

void NetworkThreads::Forward(int lane, const protocol::Address& sender, ByteView datagram) {
    protocol::EventLoop& loop = lane == 0 ? _mainLoop : _beside[lane - 1]->loop;
    MatchHost& host = lane == 0 ? *_mainHost : _beside[lane - 1]->host;
    // The bytes are copied, as the view may not outlast this call.
    loop.Post([&host, sender, datagram = Bytes(datagram.begin(), datagram.end())] {
        host.ReceiveDatagram(sender, datagram);
    });
}

}  // namespace korvalen::server
