#pragma once

#include <functional>
#include <thread>
#include <unordered_map>

#include "protocol/transport/event_loop.h"
#include "server/host/peer.h"
#include "server/server_options.h"

namespace korvalen::server {

// A thread for work that would hold up the network thread. Jobs run in the order given, and so do their completions,
// back on the network thread, which is also the only one to give jobs. Destruction finishes the jobs that wait.
class Worker {
public:
    using FailureHandler = std::function<void(const protocol::Failure&)>;

    // The owner of the server's own jobs. They have an allowance of their own, as large as all clients' together, so
    // that they crowd out no client, and are turned away only beyond it.
    static constexpr PeerId kNoPeer = 0;

    // Handshakes and password hashes yield the processor to the matches' threads on a machine that has too few cores
    // for both: a login may wait some milliseconds more, a late tick is seen by every player of its match.
    enum class Priority { Normal, BelowMatches };

    Worker(protocol::EventLoop& network, const Limits& limits, Priority priority = Priority::Normal);
    ~Worker();

    bool HasRoomFor(PeerId owner) const;

    // Either onDone is called, or onFailure is told what the job threw, or at once that too many jobs wait.
    void Submit(PeerId owner, std::function<void()> job, std::function<void()> onDone, FailureHandler onFailure);

    // The same, with a result for onDone.
    template <class Job, class DoneHandler>
    void Run(PeerId owner, Job job, DoneHandler onDone, FailureHandler onFailure) {
        const auto result = std::make_shared<decltype(job())>();
        Submit(
            owner, [result, job = std::move(job)] { *result = job(); },
            [result, onDone = std::move(onDone)] { onDone(std::move(*result)); }, std::move(onFailure));
    }

private:
    std::optional<protocol::Failure> Attempt(const std::function<void()>& job);

    protocol::EventLoop& _network;
    const Limits& _limits;
    int _waiting = 0;  // the clients' jobs
    std::unordered_map<PeerId, int> _waitingByOwner;
    protocol::EventLoop _jobs;
    std::string _lastError;  // the jobs' thread alone
    std::thread _thread;
};

}  // namespace korvalen::server
