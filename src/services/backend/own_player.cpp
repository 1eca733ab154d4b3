#include "services/backend/own_player.h"

#include <algorithm>

#include "base/log.h"
#include "profile/data/data_manager.h"
#include "protocol/backend/player_changes.h"
#include "services/backend/backend_manager.h"
#include "services/backend/service_room.h"
#include "services/menus/tell.h"

namespace korvalen {

using namespace protocol::service;
using protocol::ServiceMessage;
using Total = ProfileDisplay::Total;

namespace {

DataManager& Profile() {
    return *DataManager::Instance();
}

// The profile counts a settled match and its chest at once, and the grant that it owes for them adds them again.
int OwedCount(bool OwedGrant::* counts) {
    return static_cast<int>(std::ranges::count(Profile().GetOwedGrants(), true, counts));
}

}  // namespace

void OwnPlayer::Adopt() {
    if (_player->version != 0) CompleteFromProfile();
    // What an earlier run owed, before anything reads the totals that they change.
    PayOwedGrants();

    _manager.displayName = _player->displayName;
    log::Debug("----- Point : {}", _player->totalPoint);
    log::Debug("----- Goal : {}", _player->goal);
    log::Debug("----- Coin : {}", _manager.GetTotalCoin());
    log::Debug("----- Gem : {}", _manager.GetTotalGem());
    log::Debug("DisplayName: {}", _player->displayName);
    Profile().ChangeTogether([this] { OverwriteProfile(); });

    // Sent at every login, even when the completion has just sent them.
    _manager.UpdateAppVersion(Profile().GetVersion());
    _manager.UpdateOpenCount(Profile().GetOpenCount());

    // The server forgets the presence of a player who goes offline.
    if (!_presence.empty()) SetPresence(_presence);
}

void OwnPlayer::CompleteFromProfile() {
    const DataManager& profile = Profile();
    if (!_player->totalCoin) Report(kTotalCoin, profile.GetCoinCount());
    if (!_player->totalGem) Report(kTotalGem, profile.GetTotalGem());
    if (!_player->attemptCount) Report(kAttemptCount, profile.GetAttemptCount() - OwedCount(&OwedGrant::settlesMatch));
    if (!_player->winCount) Report(kWinCount, profile.GetWinCount() - OwedCount(&OwedGrant::winsMatch));
    if (!_player->openCount) Report(kOpenCount, profile.GetOpenCount());
    if (!_player->chestOpenCount) Report(kChestOpenCount, profile.GetTotalChestOpened());
    if (!_player->chestEarnedCount) {
        Report(kChestEarnedCount, profile.GetTotalChestEarned() - OwedCount(&OwedGrant::earnsChest));
    }
    if (_player->appVersion != profile.GetVersion()) Report(kAppVersion, profile.GetVersion());
}

void OwnPlayer::OverwriteProfile() const {
    TakeTotal(Total::Points, _player->totalPoint);
    TakeTotal(Total::Goals, _player->goal);
    TakeDisplayName();
    TakeTotal(Total::Coins, _manager.GetTotalCoin());
    TakeTotal(Total::Gems, _manager.GetTotalGem());
    Profile().SetAttemptCount(_manager.GetAttemptCount());
    Profile().SetWinCount(_manager.GetWinCount());
    Profile().SetTotalChestOpened(_manager.GetChestOpenCount());
    Profile().SetTotalChestEarned(_manager.GetChestEarnedCount());
}

void OwnPlayer::TakeTotal(Total total, int value) const {
    switch (total) {
        case Total::Points: Profile().SetTotalPoint(value); break;
        case Total::Goals: Profile().SetTotalGoalCount(value); break;
        case Total::Coins: Profile().SetCoinCount(value); break;
        case Total::Gems: Profile().SetTotalGem(value); break;
    }
    Tell(_manager.GetScene(), &ProfileDisplay::ShowTotal, total, value);
}

void OwnPlayer::TakeDisplayName() const {
    Profile().SetDisplayName(_manager.displayName);
    Tell(_manager.GetScene(), &ProfileDisplay::SetProfile, _manager.displayName);
}

bool OwnPlayer::Report(const char* change, protocol::ServiceValue value) {
    const ServiceMessage message{change, {std::move(value)}};
    if (!_client.SendDurably(message)) {
        log::Warning("The back end cannot store this value of {}", change);
        return false;
    }
    if (_player) protocol::ApplyChange(*_player, message);
    return true;
}

void OwnPlayer::Add(const char* change, int amount) {
    _client.SendDurably({change, {amount}});
}

void OwnPlayer::PayOwedGrants() {
    if (!_player) return;
    const std::vector<OwedGrant> owed = Profile().GetSavedOwedGrants();
    for (const OwedGrant& grant : owed) {
        const std::vector<ServiceMessage> changes = ChangesOf(grant);
        if (_client.SendGrantDurably(grant.ID, changes)) {
            for (const ServiceMessage& change : changes) protocol::ApplyChange(*_player, change);
            // As the updates of these counts do, the payment writes them into the profile.
            Profile().ChangeTogether([&] {
                if (grant.opensChest) Profile().SetTotalChestOpened(_manager.GetChestOpenCount());
                if (grant.settlesMatch) Profile().SetAttemptCount(_manager.GetAttemptCount());
                if (grant.winsMatch) Profile().SetWinCount(_manager.GetWinCount());
                if (grant.earnsChest) Profile().SetTotalChestEarned(_manager.GetChestEarnedCount());
            });
            log::Debug("Granted {} coins and {} gems from {} for {} gems", grant.coin, grant.gem, grant.from,
                       grant.price);
        } else if (!_client.HasPaidGrant(grant.ID)) {
            // A total that would fall below zero, which keeps its grant for good, or a journal that cannot be saved
            // now, which keeps it until a later payment; the rest may still be paid.
            log::Warning("The back end cannot store the grant of {} coins and {} gems from {}", grant.coin, grant.gem,
                         grant.from);
            continue;
        }
        Profile().RemoveOwedGrant(grant.ID);
    }
}

// In the order in which a match is booked, the gems paid and the chest opened: the match's goals, count and points, the
// price, the coins and gems, both always for a chest, and the counts of opened and earned chests.
std::vector<ServiceMessage> OwnPlayer::ChangesOf(const OwedGrant& grant) const {
    int gems = _manager.GetTotalGem();
    std::vector<ServiceMessage> changes;
    if (grant.settlesMatch) {
        changes.push_back({kGoal, {grant.goal}});
        changes.push_back({kAttemptCount, {_manager.GetAttemptCount() + 1}});
        if (grant.winsMatch) changes.push_back({kWinCount, {_manager.GetWinCount() + 1}});
        changes.push_back({kTotalPoint, {grant.point}});
    }
    if (grant.price != 0) changes.push_back({kTotalGem, {gems -= grant.price}});
    if (grant.coin != 0 || grant.opensChest) changes.push_back({kTotalCoin, {_manager.GetTotalCoin() + grant.coin}});
    if (grant.gem != 0 || grant.opensChest) changes.push_back({kTotalGem, {gems + grant.gem}});
    if (grant.opensChest) changes.push_back({kChestOpenCount, {_manager.GetChestOpenCount() + 1}});
    if (grant.earnsChest) changes.push_back({kChestEarnedCount, {_manager.GetChestEarnedCount() + 1}});
    return changes;
}

void OwnPlayer::SetPresence(const std::string& status) {
    _presence = status;
    if (_player) _player->inGameStatus = status;
    serviceSend(_client, {kInGameStatus, {status}});
}

bool OwnPlayer::HandleAnswer(const ServiceMessage& message) {
    const auto take = [&](const char* label, Total total, auto protocol::PlayerObject::* field) {
        const int value = message.GetInt(0);
        log::Debug("{} changed: {}", label, value);
        if (_player) (*_player).*field = value;
        TakeTotal(total, value);
        return true;
    };
    using protocol::PlayerObject;
    if (message.type == kTotalPointChanged) return take("Total Point", Total::Points, &PlayerObject::totalPoint);
    if (message.type == kTotalGoalChanged) return take("Goal", Total::Goals, &PlayerObject::goal);
    if (message.type == kTotalCoinChanged) return take("Total Coin", Total::Coins, &PlayerObject::totalCoin);
    if (message.type == kTotalGemChanged) return take("Total Gem", Total::Gems, &PlayerObject::totalGem);
    if (message.type != kDisplayNameChanged) return false;

    // The change may be an earlier run's, answered before this run has loaded any name.
    _manager.displayName = message.GetString(0);
    log::Debug("Display Name changed: {}", _manager.displayName);
    if (_player) _player->displayName = _manager.displayName;
    TakeDisplayName();
    return true;
}

}  // namespace korvalen
