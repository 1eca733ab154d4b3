#pragma once

#include "platform/backend/change_journal.h"
#include "platform/backend/credentials.h"
#include "platform/net/server_connection.h"
#include "platform/net/server_directory.h"

namespace korvalen {

// The live back end as the game sees it: a login, the player's own service room, and the table of player objects.
//
// Main thread only. Callbacks come from Network::Poll, never from within a call, and none after destruction. Of an
// operation's two callbacks exactly one is called; a DoneHandler or FailureHandler may be empty. A lost connection is
// only opened again by Authenticate or JoinServiceRoom, to the directory's current server; until then, the other
// operations fail. A server that cannot be reached, or is lost, is reported to the directory.
class BackendClient {
public:
    using DoneHandler = std::function<void()>;
    using PlayerHandler = std::function<void(protocol::PlayerObject)>;
    using PlayersHandler = std::function<void(std::vector<protocol::PlayerObject>)>;
    using SocialLinkHandler = std::function<void(const protocol::UserId& socialUser, std::optional<Credentials>)>;

    enum class Account { Existing, New };

    // `journalFile` holds the durable changes until the server has them. The directory outlives the client.
    BackendClient(Network& network, ServerDirectory& servers, Path journalFile);

    // Success replaces an earlier login and leaves its service room; failure keeps both. Only Failure::kUnknownUser
    // says that the account is gone.
    void Authenticate(const Credentials& credentials, Account account, DoneHandler onSuccess, FailureHandler onFailure);

    // Empty until a login has succeeded. The ticket proves the id to the room network, and is new after each join.
    const protocol::UserId& ConnectUserId() const { return _login.user; }
    const protocol::Ticket& LoginTicket() const { return _login.ticket; }

    // Needs an earlier login, which it repeats if the connection was lost. "Init" follows `onJoined`.
    void JoinServiceRoom(DoneHandler onJoined, FailureHandler onFailure);
    bool IsInServiceRoom() const { return _inServiceRoom; }

    // The last connection ended because the server's certificate is not the one that the game was given, which no
    // retry mends. Until a login succeeds.
    bool IsServerCertificateRefused() const { return _isCertificateRefused; }

    // Sent once. `onStored` comes after the message's answer, if it has one.
    void Send(protocol::ServiceMessage message, DoneHandler onStored = {}, FailureHandler onFailure = {});

    // Shows every client's messages that are sent once, as they are sent, to a tool that keeps its own account of them.
    // Main thread; an empty observer ends it.
    using SendObserver = std::function<void(const protocol::ServiceMessage&)>;
    static void ObserveSends(SendObserver observer);

    // A change to the own player object that is applied exactly once and in order, even if it is made before the
    // login or during an outage, or the game is killed. False, and nothing is sent, when its value cannot be stored.
    bool SendDurably(protocol::ServiceMessage change);

    // The same for the changes that pay a grant of the profile's: once, however often the grant is paid. False when
    // it was paid before, or a change cannot be stored, and then nothing is sent.
    bool SendGrantDurably(const std::string& grant, std::vector<protocol::ServiceMessage> changes);
    bool HasPaidGrant(const std::string& grant) const { return _journal.HasPaid(grant); }
    bool HasUnacknowledgedChanges() const { return !_journal.Unacknowledged().empty(); }
    const std::optional<Path>& JournalSetAside() const { return _journal.SetAsideFile(); }

    // Leaves a notice for the owner of another service room.
    void VisitServiceRoom(std::string roomId, protocol::JoinData joinData, DoneHandler onDelivered,
                          FailureHandler onFailure);

    // With the durable changes that are still on their way already applied.
    void LoadMyPlayerObject(PlayerHandler onLoaded, FailureHandler onFailure);

    // Of other users, only the public fields. One that does not exist is Failure::kNotFound, or left out of a list.
    void LoadPlayerObject(const protocol::UserId& key, PlayerHandler onLoaded, FailureHandler onFailure);
    void LoadPlayerObjects(std::vector<protocol::UserId> keys, PlayersHandler onLoaded, FailureHandler onFailure);

    // The 200 players with the most points, best first.
    void LoadLeaderboard(PlayersHandler onLoaded, FailureHandler onFailure);

    // 20 players in order of name, whatever its case, from the first that does not come before `start`.
    void LoadByDisplayName(std::string start, PlayersHandler onLoaded, FailureHandler onFailure);

    // The account that a social-network login is linked to, if any; and the making of that link, once. The server sees
    // neither the token nor the credentials.
    void LoadSocialLink(const std::string& accessToken, SocialLinkHandler onLoaded, FailureHandler onFailure);
    void SaveSocialLink(const std::string& accessToken, const Credentials& credentials, DoneHandler onSaved,
                        FailureHandler onFailure);

    // Only while in the service room. An answer that a newer durable change has overtaken is left out, so a total
    // never steps back.
    Event<const protocol::ServiceMessage&> messageReceived;

    // The service room was lost.
    Event<> disconnected;

private:
    void EnterServiceRoom(DoneHandler onJoined, FailureHandler onFailure);
    void LeaveServiceRoom();
    void SendJournal();
    bool IsOvertaken(const protocol::ServiceMessage& answer) const;
    void RaiseAnswers(const std::vector<protocol::ServiceMessage>& answers);

    ServerDirectory& _servers;
    ServerEndpoint _server;  // of the last connection
    ServerConnection _connection;
    ChangeJournal _journal;
    protocol::Timer _journalRetry;
    Credentials _credentials;
    protocol::LoggedIn _login;
    bool _isConnectionLoggedIn = false;
    bool _inServiceRoom = false;
    bool _isSendingJournal = false;
    bool _isCertificateRefused = false;
    Lifetime _lifetime;
};

}  // namespace korvalen
