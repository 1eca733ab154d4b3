#pragma once

#include "engine/scene/component.h"
#include "frontend/social/player_widgets.h"

namespace korvalen {

// A friend request: one received, to accept or decline, or one sent, to cancel. The row goes with the answer.
class RequestRow final : public Component {
public:
    static RequestRow& Build(SceneObject& list);

    void SetRequestRow(const OpenFriendRequest& request);

private:
    void Accept();
    void Decline();

    std::string _friendID;
    PlayerCard _card;
    Handle<SceneObject> _receivedPanel;
    Handle<SceneObject> _pendingPanel;
};

}  // namespace korvalen
