/*
 * Runs each transaction on the worker and, once it has committed and onDone has run, hands its
 * letters to the courier.
 */
#include "server/storage/storage.h"

#include "server/cluster/mail.h"

namespace korvalen::server {

void Storage::Submit(PeerId owner, Access access, std::function<void(Transaction&)> work, std::function<void()> onDone,
                     Worker::FailureHandler onFailure) {
    auto transact = [this, access, work = std::move(work)] {
        std::vector<Letter> letters;
        _database.Transact(access, [&] {
            Transaction transaction{_database, _clock.UtcNow()};
            work(transaction);
            // Called inside the transaction, so whatever it writes there commits or rolls back
            // with the work.
            letters = SendAway(transaction, _serverId, std::move(transaction.letters));
        });
        return letters;
    };
    auto complete = [this, onDone = std::move(onDone)](const std::vector<Letter>& letters) {
        onDone();
        // Letters of a failed transaction never get here.
        for (const Letter& letter : letters) _courier.Deliver(letter);
    };
    _worker.Run(owner, std::move(transact), std::move(complete), std::move(onFailure));
}

}  // namespace korvalen::server
