#pragma once

#include <deque>

#include "platform/backend/backend_client.h"
#include "server/waiting.h"

namespace korvalen {

// A newly registered player in their service room, whose calls wait for their answers. Throws when one never comes.
class TestPlayer {
public:
    TestPlayer(Network& network, const ServerEndpoint& server, const Path& journalFile = {});

    // Another run of the same device's game, which has not logged in yet.
    TestPlayer(Network& network, const ServerEndpoint& server, const Path& journalFile, Credentials known);

    const protocol::UserId& Id() const { return client.ConnectUserId(); }

    // These return the failure's code, or 0.
    int LogIn(BackendClient::Account account = BackendClient::Account::Existing);
    int Join();
    int Send(protocol::ServiceMessage message);
    int Visit(const std::string& roomId, protocol::JoinData joinData);
    int Notify(const TestPlayer& receiver, const std::string& kind, protocol::JoinData more = {});

    void Befriend(TestPlayer& other);
    protocol::PlayerObject Load(const protocol::UserId& key);
    protocol::PlayerObject LoadOwn();

    // Waits for the oldest message of the type, and takes it from the inbox.
    std::vector<protocol::ServiceValue> Receive(const std::string& type);

    Credentials credentials;
    FixedServerDirectory servers;
    BackendClient client;
    std::deque<protocol::ServiceMessage> inbox;

private:
    Network& _network;
    Lifetime _lifetime;
};

}  // namespace korvalen
