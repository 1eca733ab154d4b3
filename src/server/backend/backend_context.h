#pragma once

#include "server/accounts/sessions.h"
#include "server/social/presence.h"
#include "server/storage/storage.h"

namespace korvalen::server {

// What both back ends stand on.
struct BackendContext {
    Router& router;
    Sessions& sessions;
    Storage& storage;
    Presence& presence;

    // Answers a logged-in user's request from the database, by work(Transaction&, const User&, const Request&).
    template <class Request, class Work>
    void Serve(Realm realm, Storage::Access access, Work work) const {
        router.OnRequest<Request>([*this, realm, access, work](Peer& peer, Request request, const auto& responder) {
            storage.Answer(responder, access,
                           [work, user = sessions.UserOf(peer, realm), request = std::move(request)](
                               Transaction& transaction) { return work(transaction, user, request); });
        });
    }
};

// Each registers the handlers of one back end, which hold no state of their own.
void ServeLiveBackend(const BackendContext& context);
void ServeEventBackend(const BackendContext& context);

}  // namespace korvalen::server
