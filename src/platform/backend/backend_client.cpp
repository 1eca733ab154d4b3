/*
 * Turns the game's requests into questions on one connection, and the replies into callbacks and
 * messageReceived. Send makes a single attempt, while the durable calls write to a journal first,
 * which goes out in batches and is tried again after a failure. The journal moves only while the
 * connection is logged in, and messages are raised only in the service room. A handler may destroy
 * the client, so code that goes on after raising an event checks a watcher first.
 */
#include "platform/backend/backend_client.h"

#include <algorithm>

#include "base/log.h"
#include "platform/backend/social_keys.h"
#include "protocol/backend/player_changes.h"

namespace korvalen {

using protocol::Failure;
using protocol::PlayerObject;
using protocol::ServiceMessage;

namespace {

constexpr double kJournalRetrySeconds = 1;

// A reply handler that has no use for the reply.
auto Calling(BackendClient::DoneHandler onDone) {
    return [onDone = std::move(onDone)](const auto&) {
        if (onDone) onDone();
    };
}

// These go out as ChangeFriendship rather than ChangePlayer, and their reply raises no messages.
bool IsAboutFriendship(const ServiceMessage& message) {
    using namespace protocol::service;
    return message.type == kMakeFriendRequest || message.type == kAcceptFriendRequest ||
           message.type == kDeclineFriendRequest;
}

// One observer serves every client in the process. It is made on first use, so it does not depend
// on the order in which statics are initialised.
BackendClient::SendObserver& TheSendObserver() {
    static BackendClient::SendObserver observer;
    return observer;
}

}  // namespace

BackendClient::BackendClient(Network& network, ServerDirectory& servers, Path journalFile)
    : _servers(servers), _connection(network), _journal(std::move(journalFile)), _journalRetry(network.Loop()) {
    _connection.On<ServiceMessage>([this](const ServiceMessage& message) {
        if (_inServiceRoom) messageReceived.Raise(message);
    });
    _connection.closed.Subscribe(_lifetime, [this](const protocol::Disconnection& why) {
        _isConnectionLoggedIn = false;
        _isCertificateRefused = why.cause == protocol::Disconnection::Cause::Untrusted;
        // Were this left set, SendJournal would return at once after the next login and the
        // journal would stand still.
        _isSendingJournal = false;
        // Before anyone hears of it, so that whoever connects again goes to the next server.
        _servers.ReportLost(_server);
        LeaveServiceRoom();
    });
}

void BackendClient::Authenticate(const Credentials& credentials, Account account, DoneHandler onSuccess,
                                 FailureHandler onFailure) {
    // A connection that is already active is kept, so a second login goes to the server in use and
    // not to the directory's current one.
    if (!_connection.IsActive()) {
        _server = _servers.Current();
        _connection.Connect(_server);
    }
    const auto onLoggedIn = [this, credentials, onSuccess = std::move(onSuccess)](protocol::LoggedIn login) {
        // Kept only once they have worked, because JoinServiceRoom logs in with them again after a
        // lost connection.
        _credentials = credentials;
        _login = std::move(login);
        _isConnectionLoggedIn = true;
        _isCertificateRefused = false;
        _journal.AssignTo(_login.user);
        // Needs the two steps before it: SendJournal does nothing unless the connection counts as
        // logged in, and the journal has to know its user before a batch is taken.
        SendJournal();

        // Leaving the room raises disconnected, whose handlers may destroy the client. The watcher
        // then keeps onSuccess from being called.
        const Lifetime::Watcher self(_lifetime);
        LeaveServiceRoom();
        if (self.IsAlive() && onSuccess) onSuccess();
    };
    _connection.Ask(protocol::LogIn{credentials.username, credentials.password, account == Account::New}, onLoggedIn,
                    std::move(onFailure));
}

void BackendClient::JoinServiceRoom(DoneHandler onJoined, FailureHandler onFailure) {
    // Three cases meet here. A connection that is logged in enters directly. One that was lost
    // after a login first logs in again, as an existing account. Before any login there are no
    // credentials to use, so the request is sent as it is and its reply decides.
    if (_isConnectionLoggedIn || _login.user.empty())
        return EnterServiceRoom(std::move(onJoined), std::move(onFailure));
    Authenticate(_credentials, Account::Existing, [=, this] { EnterServiceRoom(onJoined, onFailure); }, onFailure);
}

void BackendClient::EnterServiceRoom(DoneHandler onJoined, FailureHandler onFailure) {
    const auto onEntered = [this, onJoined = std::move(onJoined)](protocol::Done) {
        _inServiceRoom = true;
        if (onJoined) onJoined();
    };
    _connection.Ask(protocol::JoinServiceRoom{}, onEntered, std::move(onFailure));
}

void BackendClient::LeaveServiceRoom() {
    // The flag is cleared before the event, so disconnected is raised once for each stay, and a
    // handler that gets back in does not have its new state overwritten.
    if (std::exchange(_inServiceRoom, false)) disconnected.Raise();
}

void BackendClient::Send(ServiceMessage message, DoneHandler onStored, FailureHandler onFailure) {
    // Called before the message goes out, whatever becomes of it. Changes sent durably do not pass
    // through here.
    if (TheSendObserver()) TheSendObserver()(message);
    if (IsAboutFriendship(message)) {
        _connection.Ask(protocol::ChangeFriendship{std::move(message)}, Calling(std::move(onStored)),
                        std::move(onFailure));
        return;
    }
    const auto onAnswered = [this, onStored = std::move(onStored)](const std::vector<ServiceMessage>& answers) {
        const Lifetime::Watcher self(_lifetime);
        RaiseAnswers(answers);
        if (self.IsAlive() && onStored) onStored();
    };
    _connection.Ask(protocol::ChangePlayer{{std::move(message)}}, onAnswered, std::move(onFailure));
}

void BackendClient::ObserveSends(SendObserver observer) {
    TheSendObserver() = std::move(observer);
}

// True means that the change is in the journal, not that the server has stored it. An invalid
// change is refused before it gets there.
bool BackendClient::SendDurably(ServiceMessage change) {
    if (!protocol::IsValidChange(change)) return false;
    _journal.Append(std::move(change));
    SendJournal();
    return true;
}

bool BackendClient::SendGrantDurably(const std::string& grant, std::vector<ServiceMessage> changes) {
    // All or nothing: a single invalid change refuses the whole grant before the journal is
    // touched.
    if (!std::ranges::all_of(changes, protocol::IsValidChange) || !_journal.AppendGrant(grant, std::move(changes))) {
        return false;
    }
    SendJournal();
    return true;
}

// One batch at a time, so that a batch that fails is never overtaken by a later one.
void BackendClient::SendJournal() {
    if (!_isConnectionLoggedIn || _isSendingJournal || !HasUnacknowledgedChanges()) return;
    _isSendingJournal = true;

    const protocol::ChangePlayer batch = _journal.NextBatch();
    const auto onStored = [this, batch](const std::vector<ServiceMessage>& answers) {
        _isSendingJournal = false;
        // Has to come before RaiseAnswers. IsOvertaken looks through the unacknowledged entries,
        // and would otherwise find this batch's own changes there and drop their answers.
        _journal.Acknowledge(batch);
        SendJournal();
        RaiseAnswers(answers);
    };
    const auto onFailure = [this](const Failure& failure) {
        log::Debug("Changes are kept for later: {}", failure.message);
        _isSendingJournal = false;
        // If the connection is lost by then, this attempt does nothing and the next login sends
        // the journal instead.
        _journalRetry.Start(kJournalRetrySeconds, [this] { SendJournal(); });
    };
    _connection.Ask(batch, onStored, onFailure);
}

// Works out which answer each waiting change will bring by applying it to a blank player, and
// compares types only. Say two changes with the same type of answer set a value to 5 and then 8,
// and only the first is acknowledged: its answer, still saying 5, is dropped, as the second brings
// its own. A change without an answer overtakes nothing.
bool BackendClient::IsOvertaken(const ServiceMessage& answer) const {
    return std::ranges::any_of(_journal.Unacknowledged(), [&](const ChangeJournal::Entry& entry) {
        PlayerObject changed;
        protocol::ApplyChange(changed, entry.change);
        const std::optional<ServiceMessage> laterAnswer = protocol::AnswerTo(entry.change, changed);
        return laterAnswer && laterAnswer->type == answer.type;
    });
}

void BackendClient::RaiseAnswers(const std::vector<ServiceMessage>& answers) {
    const Lifetime::Watcher self(_lifetime);
    for (const ServiceMessage& answer : answers) {
        // Checked anew for each answer, because the handler of the last one may have destroyed the
        // client, left the room or queued another change. IsAlive comes first, since the other
        // tests read members.
        if (self.IsAlive() && _inServiceRoom && !IsOvertaken(answer)) messageReceived.Raise(answer);
    }
}

void BackendClient::VisitServiceRoom(std::string roomId, protocol::JoinData joinData, DoneHandler onDelivered,
                                     FailureHandler onFailure) {
    _connection.Ask(protocol::VisitServiceRoom{std::move(roomId), std::move(joinData)}, Calling(std::move(onDelivered)),
                    std::move(onFailure));
}

void BackendClient::LoadMyPlayerObject(PlayerHandler onLoaded, FailureHandler onFailure) {
    const auto catchUp = [this, onLoaded = std::move(onLoaded)](PlayerObject player) {
        // The loaded object may lack changes that are still in the journal, so they are applied on
        // top, in the journal's order.
        for (const ChangeJournal::Entry& entry : _journal.Unacknowledged()) protocol::ApplyChange(player, entry.change);
        onLoaded(std::move(player));
    };
    LoadPlayerObject(_login.user, catchUp, std::move(onFailure));
}

void BackendClient::LoadPlayerObject(const protocol::UserId& key, PlayerHandler onLoaded, FailureHandler onFailure) {
    // onFailure is copied here for an empty result, and moved on below for a request that fails.
    const auto takeOnlyOne = [onLoaded = std::move(onLoaded), onFailure](std::vector<PlayerObject> players) {
        if (!players.empty()) return onLoaded(std::move(players.front()));
        if (onFailure) onFailure({Failure::kNotFound, "There is no such player"});
    };
    LoadPlayerObjects({key}, takeOnlyOne, std::move(onFailure));
}

void BackendClient::LoadPlayerObjects(std::vector<protocol::UserId> keys, PlayersHandler onLoaded,
                                      FailureHandler onFailure) {
    _connection.Ask(protocol::LoadPlayers{std::move(keys)}, std::move(onLoaded), std::move(onFailure));
}

void BackendClient::LoadLeaderboard(PlayersHandler onLoaded, FailureHandler onFailure) {
    _connection.Ask(protocol::LoadLeaderboard{}, std::move(onLoaded), std::move(onFailure));
}

void BackendClient::LoadByDisplayName(std::string start, PlayersHandler onLoaded, FailureHandler onFailure) {
    _connection.Ask(protocol::LoadByDisplayName{std::move(start)}, std::move(onLoaded), std::move(onFailure));
}

void BackendClient::LoadSocialLink(const std::string& accessToken, SocialLinkHandler onLoaded,
                                   FailureHandler onFailure) {
    const SocialKeys keys(accessToken);
    // The reply comes after this method has returned, so the handler holds its own copy of the
    // keys to open the credentials with.
    const auto open = [keys, onLoaded = std::move(onLoaded)](const protocol::SocialRecord& record) {
        onLoaded(record.user, keys.Open(record.sealedCredentials));
    };
    _connection.Ask(protocol::SyncSocialRecord{keys.RecordSecret()}, open, std::move(onFailure));
}

void BackendClient::SaveSocialLink(const std::string& accessToken, const Credentials& credentials, DoneHandler onSaved,
                                   FailureHandler onFailure) {
    const SocialKeys keys(accessToken);
    // The same message as in LoadSocialLink, here with credentials. They are sealed with keys made
    // from the access token, and loading opens them with keys made the same way.
    _connection.Ask(protocol::SyncSocialRecord{keys.RecordSecret(), keys.Seal(credentials)},
                    Calling(std::move(onSaved)), std::move(onFailure));
}

}  // namespace korvalen
