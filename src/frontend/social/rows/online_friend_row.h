#pragma once

#include "engine/scene/component.h"
#include "frontend/social/player_widgets.h"

namespace korvalen {

// A friend who is online, to invite into the party or to ask for a place in theirs.
class OnlineFriendRow final : public Component {
public:
    static OnlineFriendRow& Build(SceneObject& list);

    void SetOnlineFriendRow(const PlayerSummary& player);

private:
    void OnInviteButtonPressed();
    void OnAskToJoinButtonPressed();
    void OfferAskToJoin(bool isOffered);

    std::string _id;
    PlayerCard _card;
    PresenceLine _presence;
    Handle<ui::Button> _inviteButton;
    Handle<ui::Button> _askToJoinButton;
    Handle<SceneObject> _invitationSent;
};

}  // namespace korvalen
