/*
 * Logs in to the second back end when it becomes available and the profile is ready, then brings
 * account and profile into line. The login's answer leads to a first login, a returning one or a
 * fresh account. Those paths send the player's status and name and then read the account back into
 * the profile, which in turn announces the player as online and checks for online friends.
 * PlayerLists shares currentUserID and displayName by reference.
 */
#include "services/second_backend/second_backend_manager.h"

#include "base/log.h"
#include "platform/rooms/room_network.h"
#include "profile/data/data_manager.h"
#include "services/backend/logging_failure.h"
#include "services/backend/new_player.h"
#include "services/menus/menu_hooks.h"
#include "services/menus/tell.h"

// The login and the player's own data. What concerns other players is in second_backend_social.cpp.
namespace korvalen {

using namespace protocol::event;
using Delivery = EventBackendClient::Delivery;

void SecondBackendManager::Awake() {
    Singleton::Awake();
    if (!IsInstance()) return;
    const ServiceRegistry& services = GetScene().Services();
    _client =
        std::make_unique<EventBackendClient>(services.Get<Network>(), services.Get<ServerDirectory>(), _secretFile);
    // The lists keep references to the client and to these two strings, so the client has to be
    // made first, and a later login or change of name reaches the lists without a further call.
    _lists = std::make_unique<PlayerLists>(GetScene(), *_client, currentUserID, displayName);
    _client->availabilityChanged.Subscribe(*this, [this](bool available) { AvailabilityHandler(available); });
}

void SecondBackendManager::AvailabilityHandler(bool available) {
    // A wait left over from the previous change is ended first, or two routines could each log in
    // once the profile is ready.
    StopRoutine(_login);
    // currentUserID stays as it is, because OnLoggedIn compares it with the next login to
    // recognise the same account after a reconnection.
    if (!available) return log::Debug("The connection to the second back end was lost");
    log::Debug("Auth check");
    _login = StartRoutine(LogInOnceTheProfileIsMade());
}

// The service is often there before the start-up has loaded the profile or made a new one, and so before there is a
// name to send or a way to tell a fresh profile from a returning one.
Routine SecondBackendManager::LogInOnceTheProfileIsMade() {
    const DataManager& profile = *DataManager::Instance();
    while (!profile.GetIsDone() || !profile.GetFirstOpen()) co_await NextFrame();
    LogIn(LogWhetherNewPlayer());
}

void SecondBackendManager::LogIn(bool isNewProfile) {
    _client->LogInDevice([this, isNewProfile](const protocol::LoggedIn& login) { OnLoggedIn(login, isNewProfile); },
                         LoggingFailure("The second back end refused the login: "));
}

// With currentUserID still empty, a fresh profile whose login finds the existing user "u1" has
// that account deleted and logs in again. If currentUserID is already "u1", the same answer counts
// as a returning player.
void SecondBackendManager::OnLoggedIn(const protocol::LoggedIn& login, bool isNewProfile) {
    // A fresh profile starts with a fresh account. After a reconnection, the one that this run has been using is that.
    if (isNewProfile && !login.isNewPlayer && login.user != currentUserID) {
        log::Debug("New player for device, returning player for the service");
        DeleteCurrentDeviceAccountInService();
        // Returns before SetCurrentUser, so the account being deleted does not become the current
        // one here and its ticket does not reach the room network.
        return LogInAfresh();
    }

    if (login.isNewPlayer) {
        // A profile from before this run lists its new player data at once, and then again with its attributes.
        if (!isNewProfile) _client->LogEvent(kCreatePlayerDataList, {});
        log::Debug("New player for the service");
        SetFirstLoginProfileAttributes();
    } else {
        log::Debug("Returning player for the service");
        SetLoginProfileAttributes();
    }
    SetCurrentUser(login);
}

// Follows the deletion without waiting for it, and takes what it logs into for a new account.
void SecondBackendManager::LogInAfresh() {
    const auto onLoggedIn = [this](const protocol::LoggedIn& login) {
        log::Debug("New player for the service");
        SetFirstLoginProfileAttributes();
        SetCurrentUser(login);
    };
    _client->LogInDevice(onLoggedIn, LoggingFailure("The second back end refused the login: "));
}

void SecondBackendManager::SetCurrentUser(const protocol::LoggedIn& login) {
    log::Debug("CurrentUserID: {}", login.user);
    // The id is set first, because UpdateRoomNetworkAuth pairs the ticket with currentUserID and
    // would otherwise pass on the previous user's id.
    currentUserID = login.user;
    UpdateRoomNetworkAuth(login.ticket);
}

void SecondBackendManager::DeleteCurrentDeviceAccountInService() {
    _client->LogEvent(
        kDeleteCurrentPlayerDeviceAccount, {}, Delivery::Once,
        [](const protocol::ScriptData&) { log::Debug("The old device account was deleted"); },
        LoggingFailure("The old device account was not deleted: "));
}

// Sends zero points and goals as well, and asks for the player's data list, before the account is
// read back.
void SecondBackendManager::SetFirstLoginProfileAttributes() {
    UpdateInGameStatus(presence::kMenu);
    ChangeDisplayName();
    AddPoint(0);
    UpdateGoals(0);
    _client->LogEvent(kCreatePlayerDataList, {});
    SyncFromServiceToDataManager();
}

// The name is sent before the account is read, because TakeAccountDetails writes the account's
// name over the profile's. The other way round, an older name on the account could replace the
// player's current one.
void SecondBackendManager::SetLoginProfileAttributes() {
    UpdateInGameStatus(presence::kMenu);
    ChangeDisplayName();
    SyncFromServiceToDataManager();
}

void SecondBackendManager::UpdateRoomNetworkAuth(const protocol::Ticket& ticket) const {
    log::Debug("UpdateRoomNetworkAuth <color=magenta>{}</color>", currentUserID);
    GetScene().Services().Get<RoomNetwork>().SetAuthentication({currentUserID, ticket});
}

void SecondBackendManager::UpdateInGameStatus(const std::string& status) {
    _client->LogEvent(kUpdateInGameStatus, {{"InGameStatus", status}}, Delivery::Durable);
}

// The name goes to the account and to the player-data document in separate requests, so one can
// fail while the other succeeds. The member changes at once, whatever the answers are.
void SecondBackendManager::ChangeDisplayName() {
    displayName = DataManager::Instance()->GetDisplayName();
    _client->ChangeAccountName(
        displayName, [](protocol::Done) { log::Debug("The account's display name was changed"); },
        LoggingFailure("Error on Display Name changes! "));
    _client->LogEvent(
        kUpdatePlayerDataList, {{"DisplayName", displayName}}, Delivery::Once,
        [](const protocol::ScriptData&) { log::Debug("The player-data document was updated"); },
        LoggingFailure("The player-data document was not updated: "));
}

void SecondBackendManager::AddPoint(int point) {
    _client->LogEvent(kTotalPoint, {{"TotalPoint", point}}, Delivery::Durable);
}

void SecondBackendManager::UpdateGoals(int goalCount) {
    _client->LogEvent(kGoal, {{"Goal", goalCount}}, Delivery::Durable);
}

void SecondBackendManager::SyncFromServiceToDataManager() {
    _client->LoadAccountDetails([this](const protocol::PlayerObject& account) { TakeAccountDetails(account); },
                                LoggingFailure("Error loading the account's details: "));
}

void SecondBackendManager::TakeAccountDetails(const protocol::PlayerObject& account) {
    log::Debug("------------- Response Account --------------");
    log::Debug("----- Point : {}", account.totalPoint);
    log::Debug("----- Goal : {}", account.goal);
    DataManager& profile = *DataManager::Instance();
    profile.ChangeTogether([&] {
        profile.SetTotalPoint(account.totalPoint);
        profile.SetTotalGoalCount(account.goal);
        profile.SetDisplayName(account.displayName);
    });
    Tell(GetScene(), &ProfileDisplay::ShowTotal, ProfileDisplay::Total::Points, account.totalPoint);
    Tell(GetScene(), &ProfileDisplay::ShowTotal, ProfileDisplay::Total::Goals, account.goal);
    // Reached only with the account's details in hand: when loading them fails, the failure is
    // logged and this login does not go on to announce the player.
    IamOnline();
    CheckOnlineFriendsForPopup();
}

void SecondBackendManager::IamOnline() {
    _client->LogEvent(kIamOnline, {});
}

void SecondBackendManager::IamOffline() {
    log::Debug("trying to be offline");
    _client->LogEvent(kIamOffline, {}, Delivery::Once, [](const protocol::ScriptData&) { log::Debug("I am offline"); });
}

Routine SecondBackendManager::TimeTest() {
    // Shared, because the answer may come after the routine has been stopped.
    const auto now = std::make_shared<int64_t>(-1);
    log::Debug("Server time: {}", *now);
    _client->LogEvent(kServerTime, {}, Delivery::Once, [now](const protocol::ScriptData& answer) {
        *now = answer.now;
        log::Debug("Now for server: {}", *now);
    });
    // -1 stands for no answer yet, so the first log line shows -1, and a time of zero or more ends
    // the loop. It looks once a frame until the callback has stored the time.
    while (*now < 0) {
        log::Debug("waiting...");
        co_await NextFrame();
    }
    log::Debug("TimeTest: {}", *now);
}

}  // namespace korvalen
