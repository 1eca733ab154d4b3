/*
 * Sends requests over one connection that it opens again after each loss. All requests pass
 * through Ask, which hands a single-try request straight to the connection and keeps a durable one
 * in a list, together with a function that sends it. SendDurableRequests goes through that list
 * whenever something may have freed a request: a new connection, a login, a new durable request or
 * the end of the retry wait. Being available and being logged in are separate states, and a closed
 * connection ends both.
 */
#include "platform/backend/event_backend_client.h"

#include "platform/keys/secret_key.h"
#include "protocol/secrets.h"

namespace korvalen {

using protocol::Failure;

namespace {

// Paces both the reconnecting and the sending again of durable requests that failed for now.
constexpr double kRetrySeconds = 1;

EventBackendClient::EventObserver& TheEventObserver() {
    static EventBackendClient::EventObserver observer;
    return observer;
}

}  // namespace

EventBackendClient::EventBackendClient(Network& network, ServerDirectory& servers, const Path& secretFile)
    : _servers(servers),
      _secret(LoadOrCreateKey(secretFile)),
      _connection(network),
      _reconnect(network.Loop()),
      _resend(network.Loop()) {
    _connection.On<protocol::ScriptMessage>(
        [this](const protocol::ScriptMessage& message) { messageReceived.Raise(message); });
    _connection.opened.Subscribe(_lifetime, [this] { SetAvailable(true); });
    _connection.closed.Subscribe(_lifetime, [this](const protocol::Disconnection&) {
        // The login went with the connection, so other durable requests wait for the next
        // LogInDevice to succeed, even once the connection is back.
        _isLoggedIn = false;
        _servers.ReportLost(_server);
        // Connect asks the directory only when the wait is over, so if the report makes it choose
        // another server by then, that one is used.
        _reconnect.Start(kRetrySeconds, [this] { Connect(); });
        SetAvailable(false);
    });
}

void EventBackendClient::Start() {
    if (_connection.IsActive()) return;
    _reconnect.Cancel();
    Connect();
}

void EventBackendClient::Connect() {
    // Kept because the directory may have moved on by the time the connection closes, and the loss
    // must be reported for the server that was really used.
    _server = _servers.Current();
    _connection.Connect(_server);
}

void EventBackendClient::SetAvailable(bool available) {
    // Attempts that fail one after another raise no further events, as the state stays the same.
    if (std::exchange(_isAvailable, available) == available) return;
    SendDurableRequests();
    availabilityChanged.Raise(available);
}

template <class Request>
void EventBackendClient::Ask(Request request, Delivery delivery, AnswerHandler<typename Request::Reply> onAnswer,
                             FailureHandler onFailure) {
    const auto answer = [onAnswer = std::move(onAnswer)](const typename Request::Reply& reply) {
        if (onAnswer) onAnswer(reply);
    };
    if (delivery == Delivery::Once) return _connection.Ask(request, answer, std::move(onFailure));

    // A list, because the handlers below hold on to `kept` while other requests come and go, and a
    // list's iterators outlive changes to its other elements.
    const auto kept = _durableRequests.emplace(_durableRequests.end());
    const auto finish = [this, kept, answer](const typename Request::Reply& reply) {
        // The entry goes before the handler runs, so whatever the handler asks for meets only
        // requests that are still unanswered.
        _durableRequests.erase(kept);
        answer(reply);
    };
    const auto retryOrFail = [this, kept, onFailure = std::move(onFailure)](const Failure& failure) {
        // The caller hears nothing of a temporary failure. The request turns back into a waiting
        // one, and the one timer serves all that wait. Any other failure ends the request.
        if (failure.IsTemporary()) {
            kept->isOnItsWay = false;
            _resend.Start(kRetrySeconds, [this] { SendDurableRequests(); });
        } else {
            _durableRequests.erase(kept);
            if (onFailure) onFailure(failure);
        }
    };
    // The login itself must not wait for a login, or nothing would ever be sent.
    kept->needsLogin = !std::is_same_v<Request, protocol::LogInDevice>;
    // Each try sends a copy of the same request, position included, by which the server can tell a
    // repeat from a new event.
    kept->send = [this, request = std::move(request), finish, retryOrFail] {
        _connection.Ask(request, finish, retryOrFail);
    };
    SendDurableRequests();
}

void EventBackendClient::SendDurableRequests() {
    if (!_isAvailable) return;
    // Relies on the connection calling no handler from within Ask, since one that erased its entry
    // would do so under this loop.
    for (DurableRequest& request : _durableRequests) {
        if (request.isOnItsWay || (request.needsLogin && !_isLoggedIn)) continue;
        request.isOnItsWay = true;
        request.send();
    }
}

void EventBackendClient::LogInDevice(AnswerHandler<protocol::LoggedIn> onAnswer, FailureHandler onFailure) {
    const auto onLoggedIn = [this, onAnswer = std::move(onAnswer)](const protocol::LoggedIn& login) {
        _isLoggedIn = true;
        // Releases the durable requests that were made before the login, ahead of the caller's own
        // handler.
        SendDurableRequests();
        if (onAnswer) onAnswer(login);
    };
    Ask(protocol::LogInDevice{_secret}, Delivery::Durable, onLoggedIn, std::move(onFailure));
}

void EventBackendClient::LoadAccountDetails(AnswerHandler<protocol::PlayerObject> onAnswer, FailureHandler onFailure) {
    Ask(protocol::LoadAccountDetails{}, Delivery::Durable, std::move(onAnswer), std::move(onFailure));
}

void EventBackendClient::ChangeAccountName(std::string displayName, AnswerHandler<protocol::Done> onAnswer,
                                           FailureHandler onFailure) {
    Ask(protocol::ChangeAccountName{std::move(displayName)}, Delivery::Once, std::move(onAnswer), std::move(onFailure));
}

void EventBackendClient::LogEvent(std::string key, protocol::EventAttributes attributes, Delivery delivery,
                                  AnswerHandler<protocol::ScriptData> onAnswer, FailureHandler onFailure) {
    protocol::LogEvent request{std::move(key), std::move(attributes)};
    // Several can be on their way at once and fail in any order, so each is a journal of its own.
    if (delivery == Delivery::Durable) request.position = protocol::JournalPosition{protocol::SecureRandomHex(16)};
    // Here and not in the sending, so that a durable event is shown once however many tries it
    // takes.
    if (TheEventObserver()) TheEventObserver()(request);
    Ask(std::move(request), delivery, std::move(onAnswer), std::move(onFailure));
}

void EventBackendClient::ObserveEvents(EventObserver observer) {
    TheEventObserver() = std::move(observer);
}

void EventBackendClient::LoadRanking(protocol::LoadRanking request, AnswerHandler<Entries> onAnswer,
                                     FailureHandler onFailure) {
    Ask(std::move(request), Delivery::Once, std::move(onAnswer), std::move(onFailure));
}

void EventBackendClient::LoadOwnRank(std::string shortCode, AnswerHandler<protocol::LeaderboardEntry> onAnswer,
                                     FailureHandler onFailure) {
    Ask(protocol::LoadOwnRank{std::move(shortCode)}, Delivery::Once, std::move(onAnswer), std::move(onFailure));
}

}  // namespace korvalen
