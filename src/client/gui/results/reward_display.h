#pragma once

#include "client/gui/framework/widgets_fwd.h"
#include "engine/scene/component.h"

namespace korvalen {

// One reward on the results screen.
class RewardDisplay final : public Component {
public:
    static RewardDisplay& Build(SceneObject& parent, std::string name, float delay);

    // Without a slot for it, the reward is dimmed and has a warning.
    void Set(std::string sprite, std::string_view description, bool slot);

private:
    Handle<ui::Image> _icon;
    Handle<ui::Text> _description;
    Handle<SceneObject> _warning;
};

}  // namespace korvalen
