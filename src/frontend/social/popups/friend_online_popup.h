#pragma once

#include <string>

#include "client/gui/framework/widgets_fwd.h"
#include "engine/scene/component.h"

namespace korvalen {

// A banner on the home panel that names a friend who is free to play. While it is open, it has the back end look again
// every 15 seconds.
class FriendOnlinePopup final : public Component {
public:
    static FriendOnlinePopup& Build(SceneObject& home, std::function<void()> onPressed);

    void Open(const std::string& friendName);
    void Close();
    void ResetFriendOnlinePopup(const std::string& friendName);  // the name alone

    const std::string& FriendName() const;  // empty while it is closed

private:
    Handle<ui::Text> _friendOnlineName_Text;
};

}  // namespace korvalen
