/*
 * Queues hashing jobs by household and gives the worker one at a time. Submit queues a job or
 * refuses it, StartNext picks the household whose turn it is, and the end of each job starts the
 * next. A household stays in _waiting only while it has jobs there.
 */
#include "server/accounts/password_hasher.h"

#include "server/host/address_limiter.h"

namespace korvalen::server {

namespace {

// More than the hashes that one household's game ever waits for.
constexpr size_t kMostWaitingPerHousehold = 16;

protocol::Address TurnOf(const protocol::Address& address) {
    return address.IsLoopback() ? address : HouseholdOf(address);
}

}  // namespace

void PasswordHasher::Submit(const protocol::Address& address, std::function<void()> work, std::function<void()> onDone,
                            Worker::FailureHandler onFailure) {
    std::deque<Job>& waiting = _waiting[TurnOf(address)];
    if (waiting.size() >= kMostWaitingPerHousehold || _waitingCount >= static_cast<size_t>(_limits.waitingJobs)) {
        // The lookup above may just have made this entry; left empty, it would have StartNext take
        // the front of an empty queue.
        if (waiting.empty()) _waiting.erase(TurnOf(address));
        return onFailure({protocol::Failure::kUnavailable, "The server is too busy"});
    }
    waiting.push_back({std::move(work), std::move(onDone), std::move(onFailure)});
    ++_waitingCount;
    if (!_isHashing) StartNext();
}

void PasswordHasher::StartNext() {
    if (_waiting.empty()) return;
    // The first household after the last one served, wrapping round at the end: with A, B and C
    // waiting and B served last, C comes next and then A.
    auto next = _waiting.upper_bound(_last);
    if (next == _waiting.end()) next = _waiting.begin();
    _last = next->first;
    Job job = std::move(next->second.front());
    next->second.pop_front();
    if (next->second.empty()) _waiting.erase(next);
    --_waitingCount;

    _isHashing = true;
    const auto finish = [this](const auto& handler, const auto&... failure) {
        _isHashing = false;
        StartNext();
        handler(failure...);
    };
    _worker.Submit(
        Worker::kNoPeer, std::move(job.work), [finish, onDone = std::move(job.onDone)] { finish(onDone); },
        [finish, onFailure = std::move(job.onFailure)](const protocol::Failure& failure) {
            finish(onFailure, failure);
        });
}

}  // namespace korvalen::server
