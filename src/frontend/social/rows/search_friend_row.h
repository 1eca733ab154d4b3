#pragma once

#include "engine/scene/component.h"
#include "frontend/social/player_widgets.h"

namespace korvalen {

// A player whom a search has found: a friend with their presence, or a stranger to send a request to.
class SearchFriendRow final : public Component {
public:
    static SearchFriendRow& Build(SceneObject& list);

    void SetSearchFriendRow(const FoundPlayer& found);

private:
    void OnAddFriendButtonPressed();
    void OnInviteButtonPressed();

    std::string _id;
    PlayerCard _card;
    PresenceLine _presence;
    Handle<SceneObject> _isFriendPanel;
    Handle<SceneObject> _nonFriendPanel;
    Handle<ui::Button> _inviteButton;
    Handle<SceneObject> _addFriendButton;
    Handle<SceneObject> _requestSent;
};

}  // namespace korvalen
