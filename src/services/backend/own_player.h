#pragma once

#include <optional>

#include "platform/backend/backend_client.h"
#include "services/menus/menu_hooks.h"

namespace korvalen {

class BackendManager;
struct OwedGrant;

// The game's copy of its own player object. It reports changes, and keeps the profile and the menus in step with what
// the back end has stored.
class OwnPlayer {
public:
    OwnPlayer(BackendManager& manager, BackendClient& client) : _manager(manager), _client(client) {}

    // Null until the first login sync.
    const protocol::PlayerObject* Loaded() const { return _player ? &*_player : nullptr; }

    // The login sync begins by keeping the freshly loaded object; then, once the friends' load is on its way, it
    // completes the object from the profile and overwrites the profile with it.
    void Store(protocol::PlayerObject player) { _player = std::move(player); }
    void Adopt();

    // Sends a new value and takes it into the copy. False when the value is not one that can be stored.
    bool Report(const char* change, protocol::ServiceValue value);

    // Sends points or goals to be added. The copy waits for the sum.
    void Add(const char* change, int amount);

    // Turns the grants that the profile owes into changes of the totals, each once, and clears them. Only once the
    // object is loaded, since the new totals are made from its own.
    void PayOwedGrants();

    void SetPresence(const std::string& status);

    // False for a message that is not the answer to a change.
    bool HandleAnswer(const protocol::ServiceMessage& message);

private:
    void CompleteFromProfile();
    void OverwriteProfile() const;
    void TakeTotal(ProfileDisplay::Total total, int value) const;
    void TakeDisplayName() const;
    std::vector<protocol::ServiceMessage> ChangesOf(const OwedGrant& grant) const;

    BackendManager& _manager;
    BackendClient& _client;
    std::optional<protocol::PlayerObject> _player;
    std::string _presence;
};

}  // namespace korvalen
