#pragma once

#include <deque>
#include <map>

#include "server/host/worker.h"

namespace korvalen::server {

// The thread that hashes passwords, which takes the households in turn, one hash each, so that the logins from one
// address wait behind one another rather than in front of everybody else's. Each connection from loopback is a
// household of its own. Network thread only.
class PasswordHasher {
public:
    PasswordHasher(protocol::EventLoop& network, const Limits& limits)
        : _limits(limits), _worker(network, limits, Worker::Priority::BelowMatches) {}

    // As Worker::Run.
    template <class Job, class DoneHandler>
    void Run(const protocol::Address& address, Job job, DoneHandler onDone, Worker::FailureHandler onFailure) {
        const auto result = std::make_shared<decltype(job())>();
        Submit(
            address, [result, job = std::move(job)] { *result = job(); },
            [result, onDone = std::move(onDone)] { onDone(std::move(*result)); }, std::move(onFailure));
    }

private:
    struct Job {
        std::function<void()> work;
        std::function<void()> onDone;
        Worker::FailureHandler onFailure;
    };

    void Submit(const protocol::Address& address, std::function<void()> work, std::function<void()> onDone,
                Worker::FailureHandler onFailure);
    void StartNext();

    const Limits& _limits;
    std::map<protocol::Address, std::deque<Job>> _waiting;
    size_t _waitingCount = 0;
    // Whose turn was the last.
    protocol::Address _last;
    bool _isHashing = false;
    Worker _worker;
};

}  // namespace korvalen::server
