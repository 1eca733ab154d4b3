#pragma once

#include "client/gui/framework/widgets_fwd.h"
#include "engine/scene/component.h"

namespace korvalen {

// A count on the top right corner of a button, which shows only when it is above zero.
class NotificationBubble final : public Component {
public:
    static NotificationBubble& Build(SceneObject& button, std::string name);

    void Show(int count);

private:
    Handle<ui::Text> _count;
};

}  // namespace korvalen
