#pragma once

#include "engine/scene/component.h"
#include "frontend/social/player_widgets.h"

namespace korvalen {

// A friend with rank and presence together, whose invitation goes out without a look at what they are doing now.
class FriendRow final : public Component {
public:
    static FriendRow& Build(SceneObject& list);

    void SetFriendRow(const PlayerSummary& player, int rank);

private:
    std::string _id;
    RankMedal _rank;
    PlayerCard _card;
    PresenceLine _presence;
    Handle<ui::Button> _inviteButton;
};

}  // namespace korvalen
