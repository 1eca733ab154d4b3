#pragma once

#include <list>

#include "base/files.h"
#include "platform/net/server_connection.h"
#include "platform/net/server_directory.h"
#include "protocol/backend/event_backend_messages.h"

namespace korvalen {

// The second back end as the game sees it: a login by device, named events, a leaderboard and pushed messages. From
// Start on it keeps a connection open by itself, to the directory's current server, and reports one that it loses; each
// new connection needs a new login.
//
// A durable request is kept, for as long as this object, until the server has answered it, and takes effect once. Any
// other is sent once, and fails without a connection.
//
// Main thread only. Callbacks come from Network::Poll, never from within a call, and any of them may be empty.
class EventBackendClient {
public:
    template <class Answer>
    using AnswerHandler = std::function<void(const Answer&)>;
    using Entries = std::vector<protocol::LeaderboardEntry>;

    enum class Delivery { Once, Durable };

    // The device is known by a random secret, which is made on first use and kept in `secretFile`. Throws FileError.
    // The directory outlives the client.
    EventBackendClient(Network& network, ServerDirectory& servers, const Path& secretFile);

    void Start();

    // Both durable.
    void LogInDevice(AnswerHandler<protocol::LoggedIn> onAnswer, FailureHandler onFailure);
    void LoadAccountDetails(AnswerHandler<protocol::PlayerObject> onAnswer, FailureHandler onFailure);

    void ChangeAccountName(std::string displayName, AnswerHandler<protocol::Done> onAnswer, FailureHandler onFailure);

    void LogEvent(std::string key, protocol::EventAttributes attributes, Delivery delivery = Delivery::Once,
                  AnswerHandler<protocol::ScriptData> onAnswer = {}, FailureHandler onFailure = {});

    // Shows every client's events, as they are logged, to a tool that keeps its own account of them. Main thread; an
    // empty observer ends it.
    using EventObserver = std::function<void(const protocol::LogEvent&)>;
    static void ObserveEvents(EventObserver observer);

    void LoadRanking(protocol::LoadRanking request, AnswerHandler<Entries> onAnswer, FailureHandler onFailure);
    void LoadOwnRank(std::string shortCode, AnswerHandler<protocol::LeaderboardEntry> onAnswer,
                     FailureHandler onFailure);

    Event<bool> availabilityChanged;
    Event<const protocol::ScriptMessage&> messageReceived;

private:
    struct DurableRequest {
        std::function<void()> send;
        bool needsLogin = true;
        bool isOnItsWay = false;
    };

    template <class Request>
    void Ask(Request request, Delivery delivery, AnswerHandler<typename Request::Reply> onAnswer,
             FailureHandler onFailure);
    void SendDurableRequests();
    void SetAvailable(bool available);
    void Connect();

    ServerDirectory& _servers;
    ServerEndpoint _server;  // of the last connection
    protocol::LoginSecret _secret;
    ServerConnection _connection;
    protocol::Timer _reconnect;
    protocol::Timer _resend;
    std::list<DurableRequest> _durableRequests;
    bool _isAvailable = false;
    bool _isLoggedIn = false;
    Lifetime _lifetime;
};

}  // namespace korvalen
