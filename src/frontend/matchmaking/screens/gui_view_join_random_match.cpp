/*
 * Runs the search for a lone player or a party and, on the master client, keeps the room's seating
 * table up to date. OnExecute takes over the party's data, sizes the board, then either listens to
 * a run that is already active or plans one and starts it. Joins and departures change the table,
 * which lives in the room's properties and is read back from there rather than held in this
 * object. Each tick refreshes the status line, the cancel caption and the seats.
 */
#include "frontend/matchmaking/screens/gui_view_join_random_match.h"

#include <algorithm>

#include "base/log.h"
#include "client/gui/general/gui_view_dialog.h"
#include "client/gui/general/gui_view_loading.h"
#include "engine/scene/scene.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/text.h"
#include "frontend/matchmaking/match_setup.h"
#include "frontend/matchmaking/matchmaking.h"
#include "frontend/matchmaking/menu_flow.h"
#include "frontend/matchmaking/room/matchmaking_teams.h"
#include "frontend/matchmaking/screens/waiting_texts.h"
#include "frontend/menu/orvo_menu_manager.h"
#include "platform/rooms/room_network.h"
#include "profile/setup/matchmaking_settings.h"
#include "profile/setup/runtime_setup.h"
#include "services/menus/player_rows.h"

namespace korvalen {
namespace {

constexpr int kTeamCount = MatchSetup::kTeamCount;

MatchmakingTeams EmptyTeams(int totalPlayers, bool isForParty) {
    using enum MatchmakingTeams::TeamCreationStrategy;
    return {totalPlayers, isForParty ? Sequence : Alternating, kTeamCount};
}

}  // namespace

void GUIViewJoinRandomMatch::OnExecute() {
    _party = std::exchange(PremadeInfo, {});
    const bool isSearching = GetMatchmaking().IsActive();
    // The party's size counts only for a run started here. For one already going, ShownConfig
    // prefers that run's own configuration.
    const int playersPerTeam =
        _party.IsActive && !isSearching ? _party.PlayerCount : MatchSetup(GetScene()).PlayersPerTeam(ShownConfig());
    const bool isSupported = playersPerTeam >= 1 && playersPerTeam <= MatchSetup::kLargestTeam;
    // Comes before the error return, so that an unsupported count still leaves the board arranged,
    // for 0 players, and the cancel button enabled.
    Prepare(isSupported ? playersPerTeam : 0);
    if (!isSupported) return log::Error("Player count of {} is not supported.", playersPerTeam);

    // A run that the party lobby has handed over needs only someone to see it to its end.
    if (isSearching) return ListenToMatchmaking();
    if (auto parameter = PlanRun()) StartMatchmaking(std::move(*parameter), playersPerTeam);
}

std::optional<MatchmakingStartParameter> GUIViewJoinRandomMatch::PlanRun() const {
    MatchmakingStartParameter run{.Mode = MatchmakingMode::JoinRandom,
                                  .PurposeCode = MatchmakingPurpose::JoinRandomMatch,
                                  .GameInfo = MatchSetup::NewGameInfo(),
                                  .AutomaticallySendStart = true};
    if (!_party.IsActive) {
        run.GameInfo.GameConfig = RuntimeSetup::Instance()->GameConfig();
        return run;
    }

    run.GameType = MatchmakingType::Premade;
    run.Region = _party.Region;
    if (_party.IsGuestClient(Network().LocalPlayer().userId)) {
        run.Mode = MatchmakingMode::FindPremade;
        run.PurposeCode = MatchmakingPurpose::JoinPremadeMatch;
        run.GameInfo.GameID = _party.MasterClientId;
        return run;
    }

    const auto config = MatchSetup(GetScene()).CreateRuntimeConfig(_party.GameplaySettings);
    if (!config) {
        log::Error("The party's gameplay settings are not for teams");
        return std::nullopt;
    }
    // Mode is still JoinRandom, so StartMatchmaking reseeds the party's configuration and adds
    // bots, as it does for a lone player. A guest's FindPremade run skips that step.
    run.PurposeCode = MatchmakingPurpose::CreatePremadeMatch;
    run.GameInfo.GameConfig = *config;
    return run;
}

void GUIViewJoinRandomMatch::StartMatchmaking(MatchmakingStartParameter parameter, int playersPerTeam) {
    if (parameter.Mode == MatchmakingMode::JoinRandom) {
        MatchSetup(GetScene()).Reseed(parameter.GameInfo.GameConfig);
        CreateBots(parameter.GameInfo.GameConfig, playersPerTeam);
    }
    const auto& settings = GetScene().Services().Get<MatchmakingSettings>();
    parameter.SoftTimeout = settings.GetSoftTimeout(playersPerTeam);
    parameter.HardTimeout = settings.GetHardTimeout(playersPerTeam);
    parameter.MaxPlayer = kTeamCount * playersPerTeam;

    // Subscribed before Run, so that an event raised during that call is not missed.
    ListenToMatchmaking();
    SetPresence(presence::kMatchmaking);
    GetMatchmaking().Run(std::move(parameter));
}

void GUIViewJoinRandomMatch::CreateBots(sim::RuntimeConfig& config, int playersPerTeam) const {
    const MatchSetup setup(GetScene());
    const MatchmakingTeams teams = EmptyTeams(kTeamCount * playersPerTeam, _party.IsActive);
    setup.CreateBots(config, teams.PlayerCount());
    // Bots are made for all slots, those of human players included, so a slot number is also an
    // index into AIConfigs. BotShownAt relies on this: the bot for slot 3 is AIConfigs[3].
    for (int slot = 0; slot < teams.PlayerCount(); ++slot) {
        config.AIConfigs[slot].TeamId = setup.TeamId(config, teams.PlayerIndexToTeam(slot)).value_or(0);
    }
}

// Everyone without a seat, not just the latest: some may have come while the master's role was changing hands.
void GUIViewJoinRandomMatch::SeatNewcomers(const GameInfo& gameInfo) {
    const int totalPlayers = MatchSetup(GetScene()).TotalPlayers(gameInfo.GameConfig);
    // OnRoomJoined arrives here without a master check in the base class, so it is made here. A
    // total below kTeamCount could not give each team a seat.
    if (!Network().IsMasterClient() || totalPlayers < kTeamCount) return;

    MatchmakingTeams teams =
        MatchmakingTeams::GetFromRoomProperties(Network()).value_or(EmptyTeams(totalPlayers, _party.IsActive));
    for (const RoomPlayer& player : Network().CurrentRoom()->players) {
        // A seated player keeps the slot, so calling this again for the same room moves nobody.
        if (teams.HasSlot(teams.FindPlayerIndex(player.id))) continue;
        // In a party's room, members ask for team 0 and strangers for team 1. If that is refused,
        // or there is no party, the second call names no team.
        const bool isWithTeam = _party.IsActive && teams.AddPlayer(player.id, IsPartyMember(player) ? 0 : 1);
        if (!isWithTeam) teams.AddPlayer(player.id);
    }
    teams.SetAsRoomProperties(Network());
}

bool GUIViewJoinRandomMatch::IsPartyMember(const RoomPlayer& player) const {
    return _party.IsMasterClient(player.userId) || std::ranges::count(_party.ExpectedPlayers, player.userId) > 0;
}

// A party guest's run has no configuration until the room gives it one, and until then leaves the table alone.
void GUIViewJoinRandomMatch::OnPlayerLeft(const RoomPlayer& player, const GameInfo& gameInfo) {
    if (gameInfo.GameConfig.GameplaySettings.Guid.empty()) return;
    if (std::optional<MatchmakingTeams> teams = MatchmakingTeams::GetFromRoomProperties(Network())) {
        teams->RemovePlayer(player.id);
        // Published first, because SeatNewcomers reads the table from the room's properties again.
        teams->SetAsRoomProperties(Network());
    }
    SeatNewcomers(gameInfo);
}

void GUIViewJoinRandomMatch::OnTick() {
    const Room* room = Network().CurrentRoom();
    if (!room) {
        _status->SetText("Connecting");
    } else if (room->IsFull() || IsStarting()) {
        _status->SetText("Starting");
    } else {
        _status->SetText(WaitingStatus(*room));
        OpenPartyToStrangersWhenDue();
    }
    const float secondsLeft = GetMatchmaking().RemainingTime();
    const bool isWaiting = GetMatchmaking().IsActive() && secondsLeft > 0;
    _cancelButton->Caption().SetText(isWaiting ? CancelCaption(secondsLeft) : "Cancel");
    UpdatePlayersAvatars();
}

// Until then, only other parties can find the room.
void GUIViewJoinRandomMatch::OpenPartyToStrangersWhenDue() {
    Matchmaking& matchmaking = GetMatchmaking();
    const float dueAt = GetScene().Services().Get<MatchmakingSettings>().TimeRemainingToOpenPremadeGames;
    // With a setting of 10, the first tick below 10 seconds opens the room. Nothing here records
    // the call, so it can repeat on later ticks while the room is neither full nor starting.
    if (matchmaking.GameType() == MatchmakingType::Premade && matchmaking.RemainingTime() < dueAt) {
        matchmaking.OpenGame(ShownConfig());
    }
}

const sim::RuntimePlayer* GUIViewJoinRandomMatch::BotShownAt(const MatchmakingTeams& teams, int slot) const {
    const std::vector<sim::RuntimePlayer>& bots = ShownConfig().AIConfigs;
    const bool isEmpty = teams.Players()[slot] == MatchmakingTeams::kInvalidId;
    // Before the run succeeds, an empty slot stays vacant, since a player may still take it. The
    // bounds check covers a configuration with fewer bots than slots: with 4 bots, slot 4 gives
    // null. The pointer leads into ShownConfig, so use it at once and do not store it.
    return IsStarting() && isEmpty && slot < std::ssize(bots) ? &bots[slot] : nullptr;
}

void GUIViewJoinRandomMatch::OnMatchmakingFail(const MatchmakingResult& result) {
    // The other purposes, which PlanRun gives to a party's master and guests, end in the base
    // class and go home. Only JoinRandomMatch offers another try.
    if (result.Purpose != MatchmakingPurpose::JoinRandomMatch) return MatchRoomView::OnMatchmakingFail(result);
    Owner().Close<GUIViewLoading>();
    const auto tryAgain = [this] { Popup<GUIViewLoading>()->FinishWith<GUIViewJoinRandomMatch>(); };
    const auto giveUp = [this] {
        Popup<GUIViewLoading>()->FinishWith<OrvoMenuManager>();
        SetPresence(presence::kMenu);
    };
    Switch<GUIViewDialog>()->Set(result.GetErrorMessage(), "Ok", "Cancel", tryAgain, giveUp);
}

}  // namespace korvalen
