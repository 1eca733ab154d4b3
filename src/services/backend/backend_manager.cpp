/*
 * Gives the rest of the game one entrance to the backend and passes the work on to the objects in
 * Parts. Awake builds them, Init starts the login, and the service room's kInit message then sets
 * currentUserID and loads the player object, after which ready is set. Later messages go to the
 * player's own data, the friends or the invitations. Until the player object is loaded, totals are
 * read from the local profile. Apart from JournalSetAside, the methods that use Parts rely on
 * Awake having made it.
 */
#include "services/backend/backend_manager.h"

#include "base/log.h"
#include "engine/scene/scene.h"
#include "platform/keys/key_store.h"
#include "platform/rooms/room_network.h"
#include "profile/data/data_manager.h"
#include "services/backend/device_login.h"
#include "services/backend/friends.h"
#include "services/backend/invitation_messages.h"
#include "services/backend/new_player.h"
#include "services/backend/own_player.h"
#include "services/backend/player_directory.h"
#include "services/backend/service_room.h"

namespace korvalen {

using namespace protocol::service;
using protocol::PlayerObject;

namespace {

constexpr char kJournalName[] = "backend.changes";
// Names the pending retry, so that serviceDisconnect can cancel what LoadPlayerObject scheduled.
constexpr char kLoadRetry[] = "LoadPlayerObject";
constexpr float kLoadRetrySeconds = 1;

// What a player object that lacks them counts as having.
constexpr int kDefaultCoins = 100;
constexpr int kDefaultGems = 50;

// Looked up on each use, so no pointer to the profile is held here.
DataManager& Profile() {
    return *DataManager::Instance();
}

// Join data holds only text, so slot 2 travels as "2". The invitation and its refusal share this
// function and so use the same keys.
protocol::JoinData FriendlyMatchSeat(const std::string& roomID, int slot) {
    return {{"roomid", roomID}, {"slot", std::to_string(slot)}};
}

}  // namespace

// The members are built in the order of their declaration and hold on to earlier ones: client
// comes first, own before friends, friends before directory. Another order would hand out
// references to objects not yet constructed.
struct BackendManager::Parts {
    Parts(BackendManager& manager, const ServiceRegistry& services)
        : client(services.Get<Network>(), services.Get<ServerDirectory>(),
                 manager.credentialsPath.parent_path() / kJournalName),
          login(manager, client, CredentialsFile(manager.credentialsPath, services.Get<KeyStore>())),
          own(manager, client),
          friends(manager.GetScene(), client, own),
          directory(manager.GetScene(), client, friends) {}

    int Total(std::optional<int> PlayerObject::* field, int beforeLogin, int whenAbsent = 0) const {
        // Tells three cases apart. Before loading, beforeLogin counts; a loaded player without the
        // field gets whenAbsent; a stored value wins even when it is 0. A loaded player with no
        // totalCoin thus has 100 coins, but one with a stored 0 has none.
        return own.Loaded() ? (own.Loaded()->*field).value_or(whenAbsent) : beforeLogin;
    }

    void Notify(const std::string& friendID, const char* kind, protocol::JoinData details = {}) {
        // Friends supplies the service room to send to, so callers need only the friend's ID.
        sendToFriend(client, friendID, friends.ServiceRoomOf(friendID), kind, std::move(details));
    }

    BackendClient client;
    DeviceLogin login;
    OwnPlayer own;
    Friends friends;
    PlayerDirectory directory;
};

// The journal of changes lies in the same folder, as Parts derives its path from this one.
BackendManager::BackendManager(const Path& dataFolder) : credentialsPath(dataFolder / "backend.info") {}

// Defined here, where Parts is a complete type, because the unique_ptr must be able to delete it.
BackendManager::~BackendManager() = default;

void BackendManager::Awake() {
    Singleton::Awake();
    // A duplicate instance gets no Parts and subscribes to nothing.
    if (!IsInstance()) return;
    _parts = std::make_unique<Parts>(*this, GetScene().Services());
    // Subscribed before Init starts the login, so the first kInit message cannot be missed.
    _parts->client.messageReceived.Subscribe(*this, [this](const auto& message) { serviceMessage(message); });
    _parts->client.disconnected.Subscribe(*this, [this] { serviceDisconnect(); });
}

void BackendManager::Init() {
    _parts->login.Start();
}

bool BackendManager::IsServerCertificateRefused() const {
    return _parts->client.IsServerCertificateRefused();
}

std::optional<Path> BackendManager::JournalSetAside() const {
    // May be asked before Awake has made the parts, and then answers that there is none.
    return _parts ? _parts->client.JournalSetAside() : std::nullopt;
}

void BackendManager::SocialSync(const std::string& accessToken) {
    _parts->login.SocialSync(accessToken);
}

// The service room

void BackendManager::serviceMessage(const protocol::ServiceMessage& message) {
    // Every kInit, after a reconnection too, runs the whole sequence again and so refreshes the
    // player object.
    if (message.type == kInit) return OnServiceRoomReady();
    try {
        // The first reader that recognises the message ends the search: own data, then friends,
        // then invitations.
        if (_parts->own.HandleAnswer(message) || _parts->friends.HandleNews(message)) return;
        if (const auto news = ReadInvitationNews(message)) Present(*news, GetScene(), invitedPlayersIDs);
    } catch (const protocol::MalformedMessage& error) {
        // A message that cannot be read costs only itself; the connection goes on and the next one
        // is handled as usual.
        log::Warning("Ignored a message of type {}: {}", message.type, error.what());
    }
}

void BackendManager::serviceDisconnect() {
    log::Warning("Disconnected from Backend by Game Server");
    // A retry makes no sense outside the room, and the next kInit loads the player anyway.
    CancelInvoke(kLoadRetry);
}

void BackendManager::OnServiceRoomReady() {
    LogWhetherNewPlayer();
    // Must be set before UpdateRoomNetworkAuth, which passes it on together with the login ticket.
    currentUserID = _parts->client.ConnectUserId();
    log::Debug("CurrentUserID: {}", currentUserID);
    UpdateRoomNetworkAuth();
    LoadPlayerObject();
}

void BackendManager::UpdateRoomNetworkAuth() const {
    GetScene().Services().Get<RoomNetwork>().SetAuthentication({currentUserID, _parts->client.LoginTicket()});
}

void BackendManager::LoadPlayerObject() {
    const auto onLoaded = [this](const PlayerObject& player) {
        _parts->own.Store(player);
        // The popup check runs as a callback of the cache, since it needs to know the friends
        // first.
        _parts->friends.fillFriendCache(player, [this] { CheckOnlineFriendsForPopup(); });
        _parts->own.Adopt();
        // Set only after Adopt, so whoever waits for it finds the loaded data taken over. Failed
        // attempts leave it untouched.
        ready = true;
    };
    const auto onFailure = [this](const protocol::Failure& failure) {
        // Retries once a second, without a limit, for as long as the client stays in the service
        // room.
        log::Warning("Error loading PlayerObject for user. {}", failure.message);
        // Outside the service room, the next join loads it anyway.
        if (_parts->client.IsInServiceRoom()) Invoke(kLoadRetry, kLoadRetrySeconds, [this] { LoadPlayerObject(); });
    };
    _parts->client.LoadMyPlayerObject(onLoaded, onFailure);
}

// Totals

void BackendManager::UpdateAttemptCount(int attempt) {
    // The argument is the new total. The local profile follows only if Report returns true; the
    // three methods below keep to the same rule.
    if (_parts->own.Report(kAttemptCount, attempt)) Profile().SetAttemptCount(attempt);
}

void BackendManager::UpdateWinCount(int win) {
    if (_parts->own.Report(kWinCount, win)) Profile().SetWinCount(win);
}

void BackendManager::UpdateChestOpenCount(int chestOpen) {
    if (_parts->own.Report(kChestOpenCount, chestOpen)) Profile().SetTotalChestOpened(chestOpen);
}

void BackendManager::UpdateChestEarnedCount(int chestEarned) {
    if (_parts->own.Report(kChestEarnedCount, chestEarned)) Profile().SetTotalChestEarned(chestEarned);
}

void BackendManager::UpdateOpenCount(int open) {
    // Unlike the counts above, the profile is not written here, nor for the app version, coins and
    // gems.
    _parts->own.Report(kOpenCount, open);
}

void BackendManager::UpdateAppVersion(const std::string& version) {
    _parts->own.Report(kAppVersion, version);
}

void BackendManager::UpdateTotalCoin(int coin) {
    // Expects the complete new balance. A caller who wants to add must read GetTotalCoin first, as
    // AdsManager does for its rewards.
    _parts->own.Report(kTotalCoin, coin);
}

void BackendManager::UpdateTotalGem(int gem) {
    _parts->own.Report(kTotalGem, gem);
}

void BackendManager::PayOwedGrants() {
    _parts->own.PayOwedGrants();
}

bool BackendManager::HasPaidGrant(const std::string& grant) const {
    return _parts->client.HasPaidGrant(grant);
}

void BackendManager::UpdateGoals(int goalCount) {
    // Goals and points are handed over as increments: 3 means three more, not a total of three.
    _parts->own.Add(kGoal, goalCount);
}

void BackendManager::AddPoint(int point) {
    _parts->own.Add(kTotalPoint, point);
}

int BackendManager::GetAttemptCount() const {
    // The profile's count stands in until the player is loaded; after that a missing field counts
    // as 0.
    return _parts->Total(&PlayerObject::attemptCount, Profile().GetAttemptCount());
}

int BackendManager::GetWinCount() const {
    return _parts->Total(&PlayerObject::winCount, Profile().GetWinCount());
}

int BackendManager::GetOpenCount() const {
    return _parts->Total(&PlayerObject::openCount, Profile().GetOpenCount());
}

int BackendManager::GetChestOpenCount() const {
    return _parts->Total(&PlayerObject::chestOpenCount, Profile().GetTotalChestOpened());
}

int BackendManager::GetChestEarnedCount() const {
    return _parts->Total(&PlayerObject::chestEarnedCount, Profile().GetTotalChestEarned());
}

int BackendManager::GetTotalCoin() const {
    // The default applies only to a loaded player without the field. Before loading, the profile's
    // balance is returned as it is.
    return _parts->Total(&PlayerObject::totalCoin, Profile().GetCoinCount(), kDefaultCoins);
}

int BackendManager::GetTotalGem() const {
    return _parts->Total(&PlayerObject::totalGem, Profile().GetTotalGem(), kDefaultGems);
}

std::string BackendManager::GetAppVersion() const {
    const PlayerObject* player = _parts->own.Loaded();
    return player ? player->appVersion : Profile().GetVersion();
}

void BackendManager::ChangeDisplayName() {
    // The new name is taken from the profile, so it must be stored there before this call.
    // displayName changes only when Report returns true.
    if (_parts->own.Report(kChangeDisplayName, Profile().GetDisplayName())) displayName = Profile().GetDisplayName();
}

// Friends

void BackendManager::UpdateInGameStatus(const std::string& status) {
    _parts->own.SetPresence(status);
}

std::string BackendManager::GetInGameStatus() const {
    const PlayerObject* player = _parts->own.Loaded();
    // Empty until the player object is loaded, as the profile is not asked for a status.
    return player ? player->inGameStatus : "";
}

void BackendManager::RefreshAllFriendPanel() {
    _parts->friends.RefreshAllFriendPanel();
}

void BackendManager::AddToPlayerFriendsListDocument(const std::string& friendID) {
    _parts->friends.Ask(friendID);
    // Cleared last: friendID is a reference and may be friendToInviteID itself, which would then
    // be empty before Ask used it.
    friendToInviteID.clear();
}

void BackendManager::AcceptFriendRequest(const std::string& friendID) {
    _parts->friends.Accept(friendID);
}

void BackendManager::DeclineFriendRequest(const std::string& friendID) {
    _parts->friends.Decline(friendID);
}

void BackendManager::CheckOnlineFriendsForPopup() {
    _parts->friends.CheckOnlineFriendsForPopup();
}

void BackendManager::GetOnlineFriendsForFriendlyMatch(int slot) {
    _parts->friends.GetOnlineFriendsForFriendlyMatch(slot);
}

void BackendManager::LoadFriendProfileAction(const std::string& userID, ProfileAction action) {
    _parts->directory.LoadProfile(userID, std::move(action));
}

void BackendManager::LoadFriendStatusAction(const std::string& userID, StatusAction action) {
    // Loads the whole profile and passes on one field of it. The action is moved into the closure
    // because the answer may come after this call has returned.
    LoadFriendProfileAction(userID, [action = std::move(action)](const auto& user) { action(user.inGameStatus); });
}

void BackendManager::GetGlobalLeaderboard() {
    const PlayerObject* player = _parts->own.Loaded();
    // Before loading, the profile's points are used, so the player's own entry can always be
    // built.
    const int points = player ? player->totalPoint : Profile().GetTotalPoint();
    _parts->directory.GetGlobalLeaderboard({currentUserID, 0, displayName, points, true});
}

void BackendManager::SearchByDisplayName(const std::string& text) {
    _parts->directory.SearchByDisplayName(text);
}

// Invitations

void BackendManager::InviteFriendToRoom(const std::string& friendID, const std::string& roomID) {
    // Carries the room to join. As with friend requests, the pending ID is cleared only after it
    // has been used.
    _parts->Notify(friendID, kRoomInvite, {{"roomid", roomID}});
    friendToInviteID.clear();
}

void BackendManager::AcceptRoomInvitation(const std::string& friendID) {
    _parts->Notify(friendID, kAcceptRoomInvite);
}

void BackendManager::DeclineRoomInvitation(const std::string& friendID) {
    _parts->Notify(friendID, kDeclineRoomInvite);
}

void BackendManager::AskToJoinTeam(const std::string& friendID) {
    // Names no room: the one who asks does not have it, and AcceptJoinTeamRequest brings it with
    // the answer.
    _parts->Notify(friendID, kRequestJoinTeam);
}

void BackendManager::AcceptJoinTeamRequest(const std::string& friendID, const std::string& roomID) {
    _parts->Notify(friendID, kAcceptJoinTeam, {{"roomid", roomID}});
}

void BackendManager::DeclineJoinTeamRequest(const std::string& friendID) {
    _parts->Notify(friendID, kDeclineJoinTeam);
}

void BackendManager::InviteFriendlyMatch(const std::string& friendID, const std::string& roomID, int slot) {
    log::Debug("FriendlyMatch Invite sending..");
    _parts->Notify(friendID, kFriendlyMatchInvite, FriendlyMatchSeat(roomID, slot));
    LogFriendlyMatchNotice(friendID, roomID, slot);
}

void BackendManager::DeclineFriendlyMatch(const std::string& friendID, const std::string& roomID, int slot) {
    log::Debug("Decline Friendly Match..");
    // Sends back the room and slot of the invitation, so the refusal says which seat it concerns.
    _parts->Notify(friendID, kDeclineFriendlyMatch, FriendlyMatchSeat(roomID, slot));
    LogFriendlyMatchNotice(friendID, roomID, slot);
}

}  // namespace korvalen
