#include "probe/account.h"

#include "load/new_account.h"
#include "protocol/backend/service_message.h"

namespace korvalen::probe {
namespace {

// The service room of a user, as the game names it.
std::string ServiceRoomOf(const protocol::UserId& user) {
    return "$service-room$" + user;
}

}  // namespace

Account::Account(Bench& bench) : _bench(bench), _directory(bench.server), _backend(bench.network, _directory, {}) {
    const protocol::LogIn account = load::NewAccount();
    _credentials = {account.username, account.password};
    bool isIn = false;
    _backend.Authenticate(_credentials, BackendClient::Account::New,
                          [this, &isIn] { _backend.JoinServiceRoom([&isIn] { isIn = true; }, {}); }, {});
    _bench.Require([&] { return isIn; }, "an account register and join its service room");
}

void Account::Befriend(Account& other) {
    if (!Send({protocol::service::kMakeFriendRequest, {other.Id()}}) ||
        !other.Send({protocol::service::kAcceptFriendRequest, {Id()}})) {
        throw std::runtime_error("The server did not let two accounts become friends");
    }
}

void Account::Notify(const Account& receiver, const std::string& kind, FailureHandler onFailure) {
    _backend.VisitServiceRoom(ServiceRoomOf(receiver.Id()), {{kind, receiver.Id()}}, {}, std::move(onFailure));
}

bool Account::Send(protocol::ServiceMessage message) {
    bool isDone = false;
    bool hasFailed = false;
    _backend.Send(std::move(message), [&] { isDone = true; }, [&](const protocol::Failure&) { hasFailed = true; });
    return _bench.PollUntil([&] { return isDone || hasFailed; }, 20) && isDone;
}

}  // namespace korvalen::probe
