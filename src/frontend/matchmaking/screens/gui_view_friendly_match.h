#pragma once

#include <array>
#include <string>

#include "frontend/matchmaking/match_setup.h"
#include "frontend/matchmaking/screens/match_room_view.h"

namespace korvalen {

// A private match among friends and bots. The room's master fills the seats and decides when to start; only those whom
// the master has invited may stay. A slot is an index into the room's seating plan.
class GUIViewFriendlyMatch final : public MatchRoomView {
public:
    static constexpr int kSlotCount = MatchSetup::kTeamCount * MatchSetup::kLargestTeam;

    // Whoever opens the screen sets one of these. The run takes them, so they never steer a later one.
    bool IsCreator = false;
    std::string RoomName;

    void OnPlusButtonPressed(int slot);
    void OnInviteButtonPressed(int slot);
    void OnRefreshButtonPressed();
    void OnAddBotButtonPressed(int slot);
    void OnPlayerSelectButtonPressed(int slot);
    void OnKickButtonPressed(int slot);
    void OnStartClicked();
    void OpenOnlineFriendsScrollView();
    void CloseOnlineFriendsScrollView();
    void CloseAllPopups();

    void OnPlayerInvited(int slot, const std::string& userId);
    void OnPlayerInvitationDeclined(const std::string& userId);

    // Orders the bots as the match deals its seats: the players' stand-ins, then the bots that play, then the rest.
    // `teamIds` are the level's.
    static void SortBotsToTheBack(std::vector<sim::RuntimePlayer>& bots, const MatchmakingTeams& teams,
                                  const std::array<int32_t, MatchSetup::kTeamCount>& teamIds);

    Handle<SceneObject> OnlineFriends_Content;  // the parent of the invite list's rows
    Handle<SceneObject> canvasTransform;        // the parent of toasts

private:
    // What the master can do with a seat.
    struct SeatControls {
        Handle<SceneObject> plusButton;
        Handle<SceneObject> invitePopup;
        Handle<SceneObject> playerSelectButton;
        Handle<SceneObject> kickPopop;
        Handle<SceneObject> waitingSign;
    };

    void BuildLayout() override;
    SeatControls BuildSeatControls(int slot);
    void BuildInviteList();

    void OnExecute() override;
    void OnTick() override;

    void OnRoomJoined(const GameInfo& gameInfo) override;
    void OnPlayerJoined(const RoomPlayer& player, const GameInfo& gameInfo) override;
    void OnPlayerLeft(const RoomPlayer& player, const GameInfo& gameInfo) override;
    const sim::RuntimePlayer* BotShownAt(const MatchmakingTeams& teams, int slot) const override;

    static MatchmakingTeams EmptyTeams();
    MatchmakingTeams GetOrCreateTeams() const;
    bool CanEditSeats() const;
    void EditSeats(const std::function<void(MatchmakingTeams&)>& edit);
    void UpdateSeatControls();
    bool ConfigureMatch(sim::RuntimeConfig& config, const MatchmakingTeams& teams) const;

    Handle<ui::Button> _startButton;
    std::array<SeatControls, kSlotCount> _seatControls;
    Handle<SceneObject> _onlineFriendsScrollView;
    int _selectedSlotNumber = 0;
    std::vector<sim::RuntimePlayer> _aiConfigsCopy;  // by slot, as they were before the start reordered them
};

}  // namespace korvalen
