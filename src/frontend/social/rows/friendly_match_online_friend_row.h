#pragma once

#include "engine/scene/component.h"
#include "frontend/social/player_widgets.h"

namespace korvalen {

// A friend who is online, to invite into one seat of a friendly match.
class FriendlyMatchOnlineFriendRow final : public Component {
public:
    static FriendlyMatchOnlineFriendRow& Build(SceneObject& list);

    void SetFriendlyMatchOnlineFriendRow(const PlayerSummary& player, int slot);

private:
    void OnInviteButtonPressed();

    std::string _id;
    int _slot = 0;
    PlayerCard _card;
    PresenceLine _presence;
    Handle<ui::Button> _inviteButton;
};

}  // namespace korvalen
