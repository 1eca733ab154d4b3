/*
 * Turns the client's callback calls into blocking ones, so that a test reads as a sequence of
 * steps. Each call runs the network loop until one of its handlers has fired, then returns the
 * failure's code or the reply. Messages that arrive during any such wait collect in the inbox,
 * from which Receive takes them by type.
 */
#include "server/test_player.h"

#include <algorithm>

#include "protocol/secrets.h"
#include "server/players/player_table.h"

namespace korvalen {

using protocol::PlayerObject;

TestPlayer::TestPlayer(Network& network, const ServerEndpoint& server, const Path& journalFile)
    : TestPlayer(network, server, journalFile, {protocol::SecureRandomHex(12), protocol::SecureRandomHex(12)}) {
    // The order matters: a failed log-in ends the condition, so joining is not tried.
    if (LogIn(BackendClient::Account::New) != 0 || Join() != 0) throw std::runtime_error("A player cannot register");
}

TestPlayer::TestPlayer(Network& network, const ServerEndpoint& server, const Path& journalFile, Credentials known)
    : credentials(std::move(known)), servers(server), client(network, servers, journalFile), _network(network) {
    // Subscribed before any log-in, so that messages which arrive while joining are kept for
    // Receive.
    client.messageReceived.Subscribe(_lifetime, [this](const auto& message) { inbox.push_back(message); });
}

int TestPlayer::LogIn(BackendClient::Account account) {
    return Await(_network, [&](auto... handlers) { client.Authenticate(credentials, account, handlers...); })
        .failure.code;
}

int TestPlayer::Join() {
    const int code = Await(_network, [&](auto... handlers) { client.JoinServiceRoom(handlers...); }).failure.code;
    if (code != 0) return code;
    // Takes the message out of the inbox, waiting if it has not come yet. If it never comes, this
    // throws instead of returning a code.
    Receive(protocol::service::kInit);
    // As in the game. Once this has loaded, others see the player online.
    LoadOwn();
    return 0;
}

int TestPlayer::Send(protocol::ServiceMessage message) {
    return Await(_network, [&](auto... handlers) { client.Send(message, handlers...); }).failure.code;
}

int TestPlayer::Visit(const std::string& roomId, protocol::JoinData joinData) {
    return Await(_network, [&](auto... handlers) { client.VisitServiceRoom(roomId, joinData, handlers...); })
        .failure.code;
}

int TestPlayer::Notify(const TestPlayer& receiver, const std::string& kind, protocol::JoinData more) {
    // Replaces any entry of that name in more. With kind kRoomInvite and more {roomid: party}, the
    // visit carries both the room and the receiver's ID.
    more[kind] = receiver.Id();
    return Visit(server::ServiceRoomOf(receiver.Id()), std::move(more));
}

void TestPlayer::Befriend(TestPlayer& other) {
    if (Send({protocol::service::kMakeFriendRequest, {other.Id()}}) != 0 ||
        other.Send({protocol::service::kAcceptFriendRequest, {Id()}}) != 0) {
        throw std::runtime_error("Two players cannot become friends");
    }
}

PlayerObject TestPlayer::Load(const protocol::UserId& key) {
    // A failed load leaves the reply empty, so value() throws.
    return Await<PlayerObject>(_network, [&](auto... handlers) { client.LoadPlayerObject(key, handlers...); })
        .reply.value();
}

PlayerObject TestPlayer::LoadOwn() {
    return Await<PlayerObject>(_network, [&](auto... handlers) { client.LoadMyPlayerObject(handlers...); })
        .reply.value();
}

std::vector<protocol::ServiceValue> TestPlayer::Receive(const std::string& type) {
    // Searched afresh each time, since polling can append to the deque and so invalidate its
    // iterators. Messages of other types stay where they are.
    const auto find = [&] { return std::ranges::find(inbox, type, &protocol::ServiceMessage::type); };
    PollUntil(_network, [&] { return find() != inbox.end(); });
    // Copied before the erase, which destroys the message.
    std::vector<protocol::ServiceValue> values = find()->values;
    inbox.erase(find());
    return values;
}

}  // namespace korvalen
