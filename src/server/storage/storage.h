#pragma once

#include "base/clock.h"
#include "server/host/worker.h"
#include "server/storage/transaction.h"

namespace korvalen::server {

// The database on a thread of its own. Transactions run and complete in the order given, so a client that sends two
// requests in a row sees the first one's effect in the second. Network thread only.
//
// Work is a function of a Transaction& that returns its result or throws a Refusal. It runs on the other thread.
// Its letters go to the courier, and also to every other server that shares the database where their users are online.
class Storage {
public:
    using Access = Database::Access;

    Storage(Database& database, Courier& courier, const Clock& clock, protocol::EventLoop& network,
            const Limits& limits, std::string serverId)
        : _database(database),
          _courier(courier),
          _clock(clock),
          _serverId(std::move(serverId)),
          _worker(network, limits) {}

    bool HasRoomFor(PeerId owner) const { return _worker.HasRoomFor(owner); }

    // For work without a result.
    void Submit(PeerId owner, Access access, std::function<void(Transaction&)> work, std::function<void()> onDone,
                Worker::FailureHandler onFailure);

    template <class Work, class DoneHandler>
    void Run(PeerId owner, Access access, Work work, DoneHandler onDone, Worker::FailureHandler onFailure) {
        const auto result = std::make_shared<std::invoke_result_t<Work, Transaction&>>();
        Submit(
            owner, access, [result, work = std::move(work)](Transaction& transaction) { *result = work(transaction); },
            [result, onDone = std::move(onDone)] { onDone(std::move(*result)); }, std::move(onFailure));
    }

    // For work whose result is the reply to a request.
    template <class Reply>
    void Answer(const Responder<Reply>& responder, Access access,
                std::type_identity_t<std::function<Reply(Transaction&)>> work) {
        Run(
            responder.AskerId(), access, std::move(work), [responder](const Reply& reply) { responder.Succeed(reply); },
            responder.Failing());
    }

private:
    Database& _database;
    Courier& _courier;
    const Clock& _clock;
    const std::string _serverId;
    Worker _worker;
};

}  // namespace korvalen::server
