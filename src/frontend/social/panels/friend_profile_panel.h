#pragma once

#include "engine/scene/component.h"
#include "frontend/social/player_widgets.h"

namespace korvalen {

// One friend's public record, with ways to remove them, to invite them and to ask for a place in their party. It is a
// service of the scene.
class FriendProfilePanel final : public Component {
public:
    static FriendProfilePanel& Build(SceneObject& parent);

    // Opens the scene's panel once the friend's record has arrived.
    static void LoadAndOpen(Scene& scene, const std::string& userID);

    void SetFriendProfilePanel(const PlayerSummary& player);
    void OpenFriendProfile();
    void CloseFriendProfile();

private:
    void OnFriendProfileRemoveFriendButtonPressed();
    void OnFriendProfileInviteButtonPressed();
    void OnFriendProfileAskToJoinButtonPressed();

    std::string _id;
    PlayerCard _card;
    PresenceLine _presence;
    Handle<SceneObject> _onlineActions;
    Handle<ui::Button> _inviteButton;
    Handle<SceneObject> _askToJoinButton;
};

}  // namespace korvalen
