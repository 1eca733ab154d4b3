#include "server/host/worker.h"

#include <sys/resource.h>
#include <unistd.h>

#include "base/log.h"
#include "server/host/refusal.h"

namespace korvalen::server {

using protocol::Failure;

namespace {

// A tenth of the weight of a thread of the default niceness, when both want one core.
constexpr int kNicenessBelowMatches = 10;

}  // namespace

// A database that fails, fails every job until it is mended, so its error is logged once, and again once it has
// worked in between.
std::optional<Failure> Worker::Attempt(const std::function<void()>& job) {
    try {
        job();
        if (!std::exchange(_lastError, {}).empty()) log::Info("The server's storage works again");
        return std::nullopt;
    } catch (const Refusal& refusal) {
        return refusal.AsFailure();
    } catch (const protocol::MalformedMessage& error) {
        return Failure{Failure::kInvalidRequest, error.what()};
    } catch (const std::exception& error) {
        if (error.what() != _lastError) log::Error("{}", error.what());
        _lastError = error.what();
        return Failure{Failure::kUnavailable, "The server's storage is unavailable"};
    }
}

Worker::Worker(protocol::EventLoop& network, const Limits& limits, Priority priority)
    : _network(network), _limits(limits), _thread([this, priority] {
          // A thread of its own may always be made nicer; should the system refuse, it runs as the rest.
          if (priority == Priority::BelowMatches) {
              setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kNicenessBelowMatches);
          }
          _jobs.Run();
      }) {}

Worker::~Worker() {
    _jobs.Post([this] { _jobs.Stop(); });
    _thread.join();
}

bool Worker::HasRoomFor(PeerId owner) const {
    const auto owners = _waitingByOwner.find(owner);
    const int owned = owners == _waitingByOwner.end() ? 0 : owners->second;
    if (owner == kNoPeer) return owned < _limits.waitingJobs;
    const bool isCrowded = _waiting >= _limits.waitingJobsWhenCrowded;
    const int share = isCrowded ? _limits.waitingJobsPerConnectionWhenCrowded : _limits.waitingJobsPerConnection;
    return owned < share && _waiting < _limits.waitingJobs;
}

void Worker::Submit(PeerId owner, std::function<void()> job, std::function<void()> onDone, FailureHandler onFailure) {
    if (!HasRoomFor(owner)) return onFailure({Failure::kUnavailable, "The server is too busy"});
    if (owner != kNoPeer) ++_waiting;
    ++_waitingByOwner[owner];

    auto complete = [this, owner, onDone = std::move(onDone),
                     onFailure = std::move(onFailure)](const std::optional<Failure>& failure) {
        if (owner != kNoPeer) --_waiting;
        if (--_waitingByOwner[owner] == 0) _waitingByOwner.erase(owner);
        failure ? onFailure(*failure) : onDone();
    };
    _jobs.Post([this, job = std::move(job), complete = std::move(complete)]() mutable {
        _network.Post([failure = Attempt(job), complete = std::move(complete)] { complete(failure); });
    });
}

}  // namespace korvalen::server
