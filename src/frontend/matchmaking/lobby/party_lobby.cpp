/*
 * Runs the private party in the main menu: creating, joining and leaving its room, showing its
 * members' cars, and handing the party over to the versus screen. Every way in ends in
 * StartMatchmaking, which stops an active run, subscribes to the events and starts a new one. From
 * there the event handlers drive the widgets, the cars and the presence. ResetPremadeMenu brings
 * back the state without a party, and UpdatePremade sets the play and ready buttons from the
 * room's current state.
 */
#include "frontend/matchmaking/lobby/party_lobby.h"

#include "base/log.h"
#include "client/gui/general/gui_view_loading.h"
#include "engine/host/desktop.h"
#include "engine/scene/scene.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/text.h"
#include "frontend/matchmaking/match_setup.h"
#include "frontend/matchmaking/matchmaking.h"
#include "frontend/matchmaking/matchmaking_helper.h"
#include "frontend/matchmaking/menu_flow.h"
#include "frontend/matchmaking/room/player_properties.h"
#include "frontend/matchmaking/screens/gui_view_join_random_match.h"
#include "platform/rooms/room_network.h"
#include "profile/setup/matchmaking_settings.h"
#include "profile/setup/runtime_setup.h"
#include "services/backend/backend_manager.h"

namespace korvalen {

using Mode = MatchmakingMode;
using Purpose = MatchmakingPurpose;

namespace {

// Left behind, they would mark friends as invited to a party that is gone, or invite one to whichever comes next.
void ForgetInvitations() {
    const Handle<BackendManager>& backend = BackendManager::Instance();
    // There may be no backend, and then there are no invitations to forget.
    if (!backend) return;
    backend->DeleteSentInvitationsList();
    backend->friendToInviteID.clear();
}

// For the popup that names a friend who could be invited.
void CheckOnlineFriends() {
    if (const Handle<BackendManager>& backend = BackendManager::Instance()) backend->CheckOnlineFriendsForPopup();
}

}  // namespace

Matchmaking& PartyLobby::GetMatchmaking() const {
    return GetScene().Services().Get<Matchmaking>();
}

RoomNetwork& PartyLobby::Network() const {
    return GetScene().Services().Get<RoomNetwork>();
}

bool PartyLobby::IsInParty() const {
    // An active run is not enough: it must be a private one, and the room must have been entered,
    // so the connecting phase does not count.
    return GetMatchmaking().IsActive() && GetMatchmaking().GameType() == MatchmakingType::Private && Network().InRoom();
}

void PartyLobby::OnPlayButtonPressed() {
    // With no run active, the player goes straight to the versus screen alone.
    if (!GetMatchmaking().IsActive()) return OpenVersusScreen();
    // While the party is still connecting, or for a member who does not lead the room, the press
    // does nothing.
    if (!IsInParty() || !Network().IsMasterClient()) return;

    const Room& room = *Network().CurrentRoom();
    // Sends the party's description through matchmaking; the screen changes later, in
    // OnMatchmakingPremadeStarted. A leader who is alone falls through instead, closes the party
    // and plays as a single player.
    if (room.PlayerCount() > 1) return GetMatchmaking().SendPremadeInfo(DescribeParty(room));
    GetMatchmaking().Stop(true);
    OpenVersusScreen();
}

MatchmakingPremade PartyLobby::DescribeParty(const Room& room) const {
    MatchmakingPremade party{.IsActive = true,
                             .MasterClientId = Network().LocalPlayer().userId,
                             .GameplaySettings = MatchSetup::GameplayFor(room.PlayerCount()),
                             .PlayerCount = room.PlayerCount(),
                             .Region = GetMatchmaking().GetRegion()};
    for (const RoomPlayer& player : room.players) {
        // The leader is left out of the expected players but counted in PlayerCount: a party of
        // three lists two IDs with a count of 3.
        if (!player.isMaster) party.ExpectedPlayers.push_back(player.userId);
    }
    return party;
}

void PartyLobby::OpenVersusScreen() {
    _menu.Switch<GUIViewLoading>()->FinishWith<GUIViewJoinRandomMatch>();
}

void PartyLobby::SetReadyFlag(bool flag) {
    // The qualified name reaches the free function; unqualified, the lookup would stop at this
    // member, which takes other arguments.
    korvalen::SetReadyFlag(Network(), flag);
}

void PartyLobby::OnPremadeCreateButtonPressed() {
    // The room of an earlier party is given up before a new one is created.
    MatchmakingHelper(GetScene()).SavePrivateRoomLeft();
    EnterParty(Mode::Create, Purpose::CreatePremade, Region::None, "");
}

bool PartyLobby::JoinInvitedRoom(const std::string& roomID) {
    // The region is read from the room's ID, and None means that the ID is not usable. Nothing has
    // been changed by then, so a current party is left as it is.
    const Region region = GetMatchmaking().GetRegionAndValidate(roomID);
    if (region == Region::None) {
        ReportAndGoHome(_menu, "Invalid room name");
        return false;
    }
    EnterParty(Mode::Join, Purpose::JoinPremade, region, roomID);
    return true;
}

void PartyLobby::EnterParty(Mode mode, Purpose purpose, Region region, std::string roomName) {
    _home.OneHomeButtonPressed();
    // The reset must come before StartMatchmaking, whose started event changes the same widgets
    // and would be undone by it.
    ResetPremadeMenu();
    SetPresence(presence::kMatchmaking);
    StartMatchmaking(mode, purpose, region, std::move(roomName));
}

bool PartyLobby::TryToConnectToPreviousPremadeTeam() {
    const float window = GetScene().Services().Get<MatchmakingSettings>().PremadeReconnectToRoomTimeoutInSec;
    // The saved room counts just within the time window from the settings; otherwise there is no
    // party to return to.
    const std::optional<std::string> roomName = MatchmakingHelper(GetScene()).TryGetCurrentPrivateRoom(window);
    if (roomName) {
        log::Info("Trying to connect to previous private room {}", *roomName);
        // Creating is allowed as well as joining, so the party can come back under its old name
        // even if its room has closed meanwhile.
        StartMatchmaking(Mode::JoinOrCreate, Purpose::EnterPreviousPremade, Region::None, *roomName);
    }
    // Set after the run has started, and also without one, so the presence is right in both cases.
    SetPresence(roomName ? presence::kTeam : presence::kMenu);
    return roomName.has_value();
}

void PartyLobby::StartMatchmaking(Mode mode, Purpose purpose, Region region, std::string roomName) {
    if (GetMatchmaking().IsActive()) GetMatchmaking().Stop(true);
    // Subscribes before Run, so that events raised while it starts are not missed.
    ListenToMatchmaking();
    const auto& settings = GetScene().Services().Get<MatchmakingSettings>();
    GetMatchmaking().Run({.Mode = mode,
                          .GameType = MatchmakingType::Private,
                          .PurposeCode = purpose,
                          .Region = region,
                          .SoftTimeout = settings.TimeoutPremadeMenu,
                          .HardTimeout = settings.TimeoutPremadeMenu,
                          .MaxPlayer = settings.PremadeTeamSize,
                          .GameInfo = MatchSetup::NewGameInfo(std::move(roomName)),
                          .HumanReadableRoomName = settings.HumanReadableRoomName,
                          .AutomaticallySendStart = true});
}

void PartyLobby::ListenToMatchmaking() {
    Matchmaking& matchmaking = GetMatchmaking();
    matchmaking.OnStarted.Subscribe(*this, [this] { OnMatchmakingStarted(); });
    matchmaking.OnFinished.Subscribe(*this, [this] { ResetPremadeMenu(); });
    matchmaking.OnFail.Subscribe(*this, [this](const auto& result) { OnMatchmakingFail(result); });
    matchmaking.OnSuccess.Subscribe(*this, [this](const auto& gameInfo) {
        // The presence changes to the match just when it could really be started.
        if (StartMatchFrom(_menu, gameInfo)) SetPresence(presence::kMatch);
    });
    matchmaking.OnPremadeStarted.Subscribe(*this, [this](const auto& party) { OnMatchmakingPremadeStarted(party); });
    matchmaking.OnRoomJoined.Subscribe(*this, [this](const auto& gameInfo) { OnRoomJoined(gameInfo); });
    matchmaking.OnRoomUpdated.Subscribe(*this, [this](bool isVisible) { OnRoomUpdated(isVisible); });
    matchmaking.OnPlayerJoined.Subscribe(*this, [this](const auto& player, const auto&) { OnPlayerJoined(player); });
    matchmaking.OnPlayerLeft.Subscribe(*this, [this](const auto& player, const auto&) { OnPlayerLeft(player); });
    matchmaking.OnPlayerUpdated.Subscribe(*this, [this](const auto& player) { UpdateMenuCar(player); });
}

void PartyLobby::OnMatchmakingStarted() {
    _widgets.premadeRoomName_Panel->SetActive(true);
    _widgets.PremadeRoomName_Text->SetText("connecting...");
    // Play stays locked while connecting. Once the party is in its room, UpdatePremade decides
    // about it.
    _widgets.play_Button->SetInteractable(false);
    _widgets.friendlyMatch_Button->SetActive(false);
    _widgets.gameModes_Button->SetActive(false);
}

void PartyLobby::OnMatchmakingFail(const MatchmakingResult& result) {
    // The return to an earlier party was not asked for by the player, so its failure shows no
    // message and just drops the saved room. A failed create or join is reported.
    if (result.Purpose == Purpose::EnterPreviousPremade) {
        MatchmakingHelper(GetScene()).SavePrivateRoomLeft();
    } else {
        ReportAndGoHome(_menu, result.GetErrorMessage());
    }
    ForgetInvitations();
    SetPresence(presence::kMenu);
}

void PartyLobby::OnRoomJoined(const GameInfo& gameInfo) {
    _widgets.PremadeRoomName_Text->SetText(gameInfo.GameID);
    if (const Handle<BackendManager>& backend = BackendManager::Instance()) {
        // Hands over a copy of the friend's ID, so the argument keeps its value even if the field
        // is changed during the call.
        backend->InviteFriendToRoom(std::string(backend->friendToInviteID), gameInfo.GameID);
    }
    desktop::SetClipboardText(gameInfo.GameID);

    // After a lost connection, the cars of those who have gone meanwhile are still there.
    _home.RemovePartyCars();
    // Adds a car for each player already in the room; UpdateMenuCar skips the local one.
    for (const RoomPlayer& player : Network().CurrentRoom()->players) UpdateMenuCar(player);
    // Whoever enters starts as not ready, even if they were ready in an earlier room.
    SetReadyFlag(false);
    // Saves the room for TryToConnectToPreviousPremadeTeam to find after a restart.
    MatchmakingHelper(GetScene()).SavePrivateRoomActivity(gameInfo.GameID);
    SetPresence(Network().CurrentRoom()->IsFull() ? presence::kFullTeam : presence::kTeam);
    CheckOnlineFriends();
}

// The free place was told on entering, so an arrival that leaves one says nothing, and a word such as the chest
// opening's stands.
void PartyLobby::OnPlayerJoined(const RoomPlayer& player) {
    UpdateMenuCar(player);
    if (Network().CurrentRoom()->IsFull()) SetPresence(presence::kFullTeam);
    CheckOnlineFriends();
}

void PartyLobby::OnPlayerLeft(const RoomPlayer& player) {
    _home.RemovePartyCar(player.userId);
    // Someone leaving always frees a place, so a party that was full no longer is.
    SetPresence(presence::kTeam);
    CheckOnlineFriends();
}

void PartyLobby::UpdateMenuCar(const RoomPlayer& player) {
    // The local player's car stands in the menu already and is not a party car.
    if (player.id == Network().LocalPlayer().id) return;
    // A player whose configuration cannot be read yet gets no car for now; a later update of that
    // player tries again.
    if (const auto config = GetPlayerConfig(player)) _home.ShowPartyCar(player.userId, *config);
}

void PartyLobby::OnRoomUpdated(bool isVisible) {
    if (!isVisible) return;
    // The callbacks go first, so that the run, which is not stopped here, no longer calls this
    // menu once the versus screen is open.
    GetMatchmaking().ClearCallbacks();
    ResetPremadeMenu();
    OpenVersusScreen();
}

void PartyLobby::OnMatchmakingPremadeStarted(const MatchmakingPremade& premade) {
    GetMatchmaking().Stop(false);
    // The party must be stored on the screen before it opens, so that the information is there
    // when the screen needs it.
    _menu.Owner().Find<GUIViewJoinRandomMatch>()->PremadeInfo = premade;
    OpenVersusScreen();
}

void PartyLobby::OnPremadeExitRoomButtonPressed() {
    GetMatchmaking().Stop(true);
    ResetPremadeMenu();
    // An exit by choice gives up the saved room, so the next start does not lead back into it.
    MatchmakingHelper(GetScene()).SavePrivateRoomLeft();
    ForgetInvitations();
    SetPresence(presence::kMenu);
}

void PartyLobby::ResetPremadeMenu() {
    _widgets.play_Button->Object().SetActive(true);
    _widgets.play_Button->SetInteractable(true);
    _widgets.ready_Button->Object().SetActive(false);
    // Both buttons become usable again, though the ready button is hidden, so that no lock from
    // the last party carries over into the next.
    _widgets.ready_Button->SetInteractable(true);
    _widgets.premadeRoomName_Panel->SetActive(false);
    _widgets.friendlyMatch_Button->SetActive(true);
    _widgets.gameModes_Button->SetActive(true);
    _home.RemovePartyCars();
}

void PartyLobby::PlayerConfigChanged() {
    // Passes new equipment on to the others in the room. Without a run there is nobody to tell,
    // and the configuration is read when it is needed.
    if (GetMatchmaking().IsActive()) GetMatchmaking().UpdatePlayerConfig(RuntimeSetup::Instance()->PlayerConfig());
}

void PartyLobby::UpdatePremade() {
    if (!IsInParty()) return;
    const bool isMaster = Network().IsMasterClient();
    _widgets.play_Button->Object().SetActive(isMaster);
    // The leader sees play, which unlocks once every player is ready. The others see ready
    // instead, which locks after they have used it. In a party of three with one member not ready,
    // play stays locked.
    _widgets.play_Button->SetInteractable(MatchmakingHelper(GetScene()).IsEveryPlayerReady());
    _widgets.ready_Button->Object().SetActive(!isMaster);
    _widgets.ready_Button->SetInteractable(!GetReadyFlag(Network().LocalPlayer()));
}

}  // namespace korvalen
