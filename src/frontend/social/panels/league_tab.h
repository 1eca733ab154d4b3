#pragma once

#include "client/gui/framework/widgets_fwd.h"
#include "engine/scene/component.h"
#include "frontend/menu/widgets/tab_group.h"
#include "services/menus/social_hooks.h"

namespace korvalen {

class LeaguePlayerRow;

// The menu's league tab: the player's standing, and the global leaderboard with their own row pinned below it.
class LeagueTab final : public Component, public LeaguePanel {
public:
    static LeagueTab& Build(SceneObject& parent);

    void ShowGlobalLeaderboard(const std::vector<RankedPlayer>& rows) override;
    void ShowPinnedPlayerRow(const RankedPlayer& row) override;

private:
    void BuildMyLeague(SceneObject& page, SceneObject& allLeagues);
    void BuildGlobalLeague(SceneObject& page);

    void OnGlobalLeagueButtonPressed();
    void OnStaticPlayerRowButtonPressed();
    void RePositionGlobalLeaderBoardPosition();

    TabGroup _tabs;
    Handle<SceneObject> _globalLeague_Panel;
    Handle<ui::ScrollView> _globalLeague_viewPort;
    Handle<LeaguePlayerRow> _globalLeagueStaticPlayerRow;
    Handle<ui::Button> _globalLeagueStaticPlayerButton;
    Handle<SceneObject> _myRow;  // empty unless the player is among the best
    Handle<LeaguePlayerRow> _myLeagueRow;
    Handle<ui::Text> _standingText;
};

}  // namespace korvalen
