#pragma once

#include "frontend/matchmaking/room/matchmaking_premade.h"
#include "frontend/matchmaking/screens/match_room_view.h"

namespace korvalen {

// The screen between Play and the match, for a player alone or for a party. Bots take the seats that stay empty.
class GUIViewJoinRandomMatch final : public MatchRoomView {
public:
    // Set by whoever opens the screen for a party. The search takes it, so it never steers a later one.
    MatchmakingPremade PremadeInfo;

private:
    void BuildLayout() override;
    void OnExecute() override;
    void OnTick() override;

    void OnRoomJoined(const GameInfo& gameInfo) override { SeatNewcomers(gameInfo); }
    void OnPlayerJoined(const RoomPlayer&, const GameInfo& gameInfo) override { SeatNewcomers(gameInfo); }
    void OnPlayerLeft(const RoomPlayer& player, const GameInfo& gameInfo) override;
    void OnMatchmakingFail(const MatchmakingResult& result) override;
    const sim::RuntimePlayer* BotShownAt(const MatchmakingTeams& teams, int slot) const override;

    std::optional<MatchmakingStartParameter> PlanRun() const;
    void StartMatchmaking(MatchmakingStartParameter parameter, int playersPerTeam);
    void CreateBots(sim::RuntimeConfig& config, int playersPerTeam) const;
    void SeatNewcomers(const GameInfo& gameInfo);
    bool IsPartyMember(const RoomPlayer& player) const;
    void OpenPartyToStrangersWhenDue();

    MatchmakingPremade _party;
};

}  // namespace korvalen
