/*
 * Runs the friendly match screen from opening to start. OnExecute starts a run that creates or
 * joins the room, and the seating plan then lives in the room's properties. A change reads the
 * plan, edits a local copy and writes it back whole, mostly through EditSeats, which does nothing
 * unless this client is the master and the game is not starting. OnTick redraws the seats from the
 * plan, so the handlers need not touch the controls. OnStartClicked fills the teams with bots,
 * puts the bot records in order and sends the configuration, then the start.
 */
#include "frontend/matchmaking/screens/gui_view_friendly_match.h"

#include "base/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/text.h"
#include "frontend/matchmaking/matchmaking.h"
#include "frontend/matchmaking/matchmaking_helper.h"
#include "frontend/matchmaking/menu_flow.h"
#include "frontend/matchmaking/room/matchmaking_teams.h"
#include "platform/rooms/room_network.h"
#include "profile/setup/matchmaking_settings.h"
#include "services/backend/backend_manager.h"

namespace korvalen {
namespace {

bool IsSlot(int slot) {
    return slot >= 0 && slot < GUIViewFriendlyMatch::kSlotCount;
}

}  // namespace

void GUIViewFriendlyMatch::OnExecute() {
    const bool isCreator = std::exchange(IsCreator, false);
    const std::string roomName = std::exchange(RoomName, "");
    Prepare(MatchSetup::kLargestTeam);
    CloseAllPopups();
    CloseOnlineFriendsScrollView();
    Matchmaking& matchmaking = GetMatchmaking();
    if (matchmaking.IsActive()) matchmaking.Stop(false);

    const MatchSetup setup(GetScene());
    GameInfo gameInfo = MatchSetup::NewGameInfo(roomName);
    // A provisional choice, as the team sizes are not known yet. ConfigureMatch picks the final
    // gameplay at the start.
    gameInfo.GameConfig = setup.CreateRuntimeConfig(MatchSetup::GameplayFor(MatchSetup::kLargestTeam)).value();
    setup.Reseed(gameInfo.GameConfig);
    // One record for each slot, because ConfigureMatch refuses any other number and the sort pairs
    // records with seats by index.
    if (isCreator) setup.CreateBots(gameInfo.GameConfig, kSlotCount);

    // The handlers have to be in place before Run, so that nothing the run raises early is missed.
    ListenToMatchmaking();
    // Used for both limits, so the retries and the run itself end at the same time.
    const float timeout = GetScene().Services().Get<MatchmakingSettings>().TimeoutPremadeMenu;
    matchmaking.Run(
        {.Mode = isCreator ? MatchmakingMode::Create : MatchmakingMode::Join,
         .GameType = MatchmakingType::Friendly,
         .PurposeCode = isCreator ? MatchmakingPurpose::CreateFriendlyMatch : MatchmakingPurpose::JoinFriendlyMatch,
         .Region = isCreator ? Region::None : matchmaking.GetRegionAndValidate(roomName),
         .SoftTimeout = timeout,
         .HardTimeout = timeout,
         .MaxPlayer = kSlotCount,
         .GameInfo = gameInfo});

    // A run that is refused never ends, and so would leave its handlers to the next.
    if (matchmaking.IsActive()) return;
    matchmaking.ClearCallbacks();
    OnMatchmakingFail(MatchmakingResult::CreateError(MatchmakingPurpose::JoinFriendlyMatch, "No room name"));
}

void GUIViewFriendlyMatch::OnRoomJoined(const GameInfo& gameInfo) {
    // Subscribed only once this room is entered, so leaving an earlier room is not reported as a
    // kick.
    GetMatchmaking().OnRoomLeft.Subscribe(*this, [this] {
        log::Info("MatchMaking exit to Menu because of kick");
        GiveUp("You were kicked from the friendly match");
    });
    // Has an effect only for the master. Others are seated by the master's OnPlayerJoined.
    EditSeats([this](MatchmakingTeams& teams) { teams.AddPlayer(Network().LocalPlayer().id); });
    _aiConfigsCopy = gameInfo.GameConfig.AIConfigs;
    SetPresence(presence::kMatchmaking);
}

void GUIViewFriendlyMatch::OnPlayerJoined(const RoomPlayer& player, const GameInfo&) {
    MatchmakingTeams teams = GetOrCreateTeams();
    // A refusal by the plan means that there is no seat for this player: the room's plan stays as
    // it was and the connection is closed.
    if (teams.AddPlayer(player.id, player.userId)) return teams.SetAsRoomProperties(Network());
    log::Info("Unwelcomed player is kicked {}", player.userId);
    Network().CloseConnection(player.id);
}

void GUIViewFriendlyMatch::OnPlayerLeft(const RoomPlayer& player, const GameInfo&) {
    EditSeats([&](MatchmakingTeams& teams) { teams.RemovePlayer(player.id); });
}

// The layout also places its seat controls by this plan, so its shape decides which stand on the
// board a slot belongs to.
MatchmakingTeams GUIViewFriendlyMatch::EmptyTeams() {
    return {kSlotCount, MatchmakingTeams::TeamCreationStrategy::Alternating, MatchSetup::kTeamCount};
}

// An earlier master may have left a plan of another shape behind.
MatchmakingTeams GUIViewFriendlyMatch::GetOrCreateTeams() const {
    // The result is a copy, and an empty plan made here reaches the room only when an edit writes
    // it.
    const std::optional<MatchmakingTeams> teams = MatchmakingTeams::GetFromRoomProperties(Network());
    const bool fits = teams && teams->PlayerCount() == kSlotCount && teams->TeamCount() == MatchSetup::kTeamCount;
    return fits ? *teams : EmptyTeams();
}

// Asked on every tick and again when a button is pressed, since the master may change or the game
// may begin to start while a popup is open.
bool GUIViewFriendlyMatch::CanEditSeats() const {
    return GetMatchmaking().IsActive() && Network().IsMasterClient() && !MatchmakingHelper(GetScene()).IsGameStarting();
}

void GUIViewFriendlyMatch::EditSeats(const std::function<void(MatchmakingTeams&)>& edit) {
    if (!CanEditSeats()) return;
    MatchmakingTeams teams = GetOrCreateTeams();
    edit(teams);
    teams.SetAsRoomProperties(Network());
}

void GUIViewFriendlyMatch::OnTick() {
    // Being outside a room comes first: IsStarting is asked only when there is a room.
    _status->SetText(!Network().InRoom() ? "Connecting" : IsStarting() ? "Starting" : "Waiting");
    UpdatePlayersAvatars();
    UpdateSeatControls();
    _startButton->SetInteractable(CanEditSeats());
}

void GUIViewFriendlyMatch::UpdateSeatControls() {
    const MatchmakingTeams teams = GetOrCreateTeams();
    const bool canEdit = CanEditSeats();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const int32_t playerId = teams.Players()[slot];
        // An open seat has neither an occupant nor a reservation and gets the plus button. Any
        // other seat gets the select button, apart from the local player's own. A reserved seat
        // shows the waiting sign as well, so an invitation can be taken back.
        const bool isOpen = playerId == MatchmakingTeams::kInvalidId && !teams.IsReserved(slot);
        const SeatControls& controls = _seatControls[slot];
        controls.waitingSign->SetActive(teams.IsReserved(slot));
        controls.plusButton->SetActive(canEdit && isOpen);
        controls.playerSelectButton->SetActive(canEdit && !isOpen && playerId != Network().LocalPlayer().id);
    }
}

const sim::RuntimePlayer* GUIViewFriendlyMatch::BotShownAt(const MatchmakingTeams& teams, int slot) const {
    const bool isBot = teams.Players()[slot] == MatchmakingTeams::kBotId;
    // Null for a seat without a bot, and also while the copy has no record for the slot, as before
    // OnRoomJoined has filled it.
    return isBot && slot < std::ssize(_aiConfigsCopy) ? &_aiConfigsCopy[slot] : nullptr;
}

void GUIViewFriendlyMatch::CloseAllPopups() {
    for (const SeatControls& controls : _seatControls) {
        controls.invitePopup->SetActive(false);
        controls.kickPopop->SetActive(false);
    }
}

void GUIViewFriendlyMatch::OnPlusButtonPressed(int slot) {
    // Closing the others first keeps a single popup open at a time.
    CloseAllPopups();
    if (IsSlot(slot)) _seatControls[slot].invitePopup->SetActive(true);
}

void GUIViewFriendlyMatch::OnPlayerSelectButtonPressed(int slot) {
    CloseAllPopups();
    if (IsSlot(slot) && CanEditSeats()) _seatControls[slot].kickPopop->SetActive(true);
}

void GUIViewFriendlyMatch::OnAddBotButtonPressed(int slot) {
    CloseAllPopups();
    EditSeats([&](MatchmakingTeams& teams) { teams.AddBotAt(slot); });
}

void GUIViewFriendlyMatch::OnKickButtonPressed(int slot) {
    CloseAllPopups();
    if (!IsSlot(slot) || !CanEditSeats()) return;
    // Read before the edit, which may change what the seat holds.
    const int32_t playerId = GetOrCreateTeams().Players()[slot];
    // One button serves both reservations and bots, so both are cleared. A connected player is
    // taken out of the plan by OnPlayerLeft.
    EditSeats([&](MatchmakingTeams& teams) {
        teams.ClearReservedPlayer(slot);
        teams.RemoveBotAt(slot);
    });
    Network().CloseConnection(playerId);
}

void GUIViewFriendlyMatch::OnInviteButtonPressed(int slot) {
    // Stored before the refresh, which hands the slot to the backend. Later presses of the refresh
    // button use it again.
    _selectedSlotNumber = slot;
    CloseAllPopups();
    OnRefreshButtonPressed();
    OpenOnlineFriendsScrollView();
}

void GUIViewFriendlyMatch::OnRefreshButtonPressed() {
    // The old rows go first, so the list does not double, and it stays empty when there is no
    // backend.
    OnlineFriends_Content->DestroyChildren();
    if (const Handle<BackendManager>& backend = BackendManager::Instance()) {
        backend->GetOnlineFriendsForFriendlyMatch(_selectedSlotNumber);
    }
}

void GUIViewFriendlyMatch::OpenOnlineFriendsScrollView() {
    _onlineFriendsScrollView->SetActive(true);
}

void GUIViewFriendlyMatch::CloseOnlineFriendsScrollView() {
    _onlineFriendsScrollView->SetActive(false);
}

// The friend's presence was asked for first, and the run may be over by now: then there is no room to invite to.
void GUIViewFriendlyMatch::OnPlayerInvited(int slot, const std::string& userId) {
    const GameInfo* gameInfo = GetMatchmaking().GetGameInfo();
    const Handle<BackendManager>& backend = BackendManager::Instance();
    if (gameInfo && backend) backend->InviteFriendlyMatch(userId, gameInfo->GameID, slot);
    CloseOnlineFriendsScrollView();
    CloseAllPopups();
    if (!CanEditSeats()) return;
    MatchmakingTeams teams = GetOrCreateTeams();
    // A reservation that the plan refuses is not written, and the room keeps its present plan.
    if (teams.ReservePlayer(userId, slot)) teams.SetAsRoomProperties(Network());
}

void GUIViewFriendlyMatch::OnPlayerInvitationDeclined(const std::string& userId) {
    // The answer may arrive when the player has moved on to another kind of match, whose plan must
    // not be touched.
    if (GetMatchmaking().GameType() != MatchmakingType::Friendly) return;
    EditSeats([&](MatchmakingTeams& teams) { teams.ClearReservedPlayer(userId); });
}

void GUIViewFriendlyMatch::OnStartClicked() {
    CloseAllPopups();
    if (!CanEditSeats()) return;
    MatchmakingTeams teams = GetOrCreateTeams();
    // Done on the local copy, so that ConfigureMatch counts and sorts the full teams. The room
    // gets the new bots only after the configuration has succeeded.
    const bool hasAddedBots = teams.FillTeamsWithBots();
    Matchmaking& matchmaking = GetMatchmaking();
    if (!ConfigureMatch(matchmaking.GetGameInfo()->GameConfig, teams)) {
        log::Info("Invalid player count {}", teams.CountMaxPlayersPerTeam());
        return GiveUp("Starting Friendly Match Failed");
    }

    if (hasAddedBots) teams.SetAsRoomProperties(Network());
    // The configuration goes ahead of the start, because ConfigureMatch has just changed its
    // gameplay and the order of its bots.
    matchmaking.SendGameConfig();
    matchmaking.SendStart();
}

bool GUIViewFriendlyMatch::ConfigureMatch(sim::RuntimeConfig& config, const MatchmakingTeams& teams) const {
    const MatchSetup setup(GetScene());
    // The larger team decides: 1 player against 3 gives the gameplay for 3.
    const int playersPerTeam = teams.CountMaxPlayersPerTeam();
    if (playersPerTeam <= 0 || config.AIConfigs.size() != kSlotCount || teams.PlayerCount() != kSlotCount) {
        return false;
    }
    if (!setup.SetGameplay(config, MatchSetup::GameplayFor(playersPerTeam))) return false;
    // The team ids are read after SetGameplay, since they depend on the gameplay that the
    // configuration now holds.
    SortBotsToTheBack(config.AIConfigs, teams, {setup.TeamId(config, 0).value(), setup.TeamId(config, 1).value()});
    return true;
}

void GUIViewFriendlyMatch::SortBotsToTheBack(std::vector<sim::RuntimePlayer>& bots, const MatchmakingTeams& teams,
                                             const std::array<int32_t, MatchSetup::kTeamCount>& teamIds) {
    // The seats move on a copy of the table, in step with the records; the room keeps its own.
    std::vector<int32_t> players = teams.Players();
    const int count = static_cast<int>(players.size());
    // Seat and record move together, so index n means the same occupant in both lists throughout
    // the sort.
    const auto exchange = [&](int first, int second) {
        std::swap(players.at(first), players.at(second));
        std::swap(bots.at(first), bots.at(second));
    };
    const auto teamAt = [&](int slot) { return teamIds.at(teams.PlayerIndexToTeam(slot)); };

    // Bots get their team before anything moves. The id then travels with the record, so a bot
    // still plays for the side where the master seated it.
    for (int slot = count - 1; slot >= 0; --slot) {
        if (players[slot] == MatchmakingTeams::kBotId) bots.at(slot).TeamId = teamAt(slot);
    }
    // The creator's seat stays where it is.
    for (int slot = 2; slot < count; ++slot) {
        if (players[slot] < 0) continue;
        // Moves a player forward past bots and empty seats; ids of real players are not negative.
        // From 7, bot, bot, 9 the last player takes two steps to give 7, 9, bot, bot, and records
        // 0, 1, 2, 3 end up as 0, 3, 1, 2. Stopping at 2 keeps seat 0 out of every exchange.
        for (int to = slot; to >= 2; --to) {
            if (players[to - 1] < 0) exchange(to, to - 1);
        }
    }
    // A record that no seat uses takes the team of the seat where it now stands.
    for (int slot = count - 1; slot >= 0; --slot) {
        if (players[slot] != MatchmakingTeams::kInvalidId) continue;
        bots.at(slot).TeamId = teamAt(slot);
        // Pushes the empty seat back past everything that is in use: 7, 9, empty, bot becomes 7,
        // 9, bot, empty. Going from the last slot down means that the seats still to be visited
        // have not moved.
        for (int to = slot; to < count - 1; ++to) {
            if (players[to + 1] != MatchmakingTeams::kInvalidId) exchange(to, to + 1);
        }
    }
}

}  // namespace korvalen
