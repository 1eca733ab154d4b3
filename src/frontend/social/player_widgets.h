#pragma once

#include <string>

#include "client/gui/framework/widgets_fwd.h"
#include "engine/scene/handle.h"
#include "services/menus/player_rows.h"

// The pieces from which every row, card and popup about another player is put together.
namespace korvalen {

class SceneObject;

// A face on a disc, whose colour follows from the user id.
struct Avatar {
    static Avatar Build(SceneObject& parent, float size);
    void Show(const std::string& userID) const;

    Handle<ui::Image> profileImage;
};

// A lamp with what the player is doing, or when they were last seen.
struct PresenceLine {
    static PresenceLine Build(SceneObject& parent);
    void Show(const PlayerSummary& player) const;
    void ShowStatus(const std::string& inGameStatus) const;

    Handle<SceneObject> onlinePanel;
    Handle<SceneObject> offlinePanel;
    Handle<ui::Text> statusText;
    Handle<ui::Text> lastSeenText;
};

// Avatar, name, points and goals, side by side in a row.
struct PlayerCard {
    static PlayerCard Build(SceneObject& row, float avatarSize = 112);
    void Show(const PlayerSummary& player) const;

    Avatar avatar;
    Handle<SceneObject> nameColumn;  // has room for a line below the name
    Handle<ui::Text> displayNameText;
    Handle<ui::Text> pointText;
    Handle<ui::Text> goalText;
};

// A place in a leaderboard. The first three are medals; rank 0 is blank.
struct RankMedal {
    static RankMedal Build(SceneObject& row);
    void Show(int rank) const;

    Handle<ui::Image> disc;
    Handle<ui::Text> rankText;
};

}  // namespace korvalen
