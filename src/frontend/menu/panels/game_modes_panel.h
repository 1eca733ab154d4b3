#pragma once

#include <array>

#include "client/gui/framework/widgets_fwd.h"
#include "engine/scene/component.h"

namespace korvalen {

// The choice of a team size.
class GameModesPanel final : public Component {
public:
    static GameModesPanel& Build(SceneObject& parent, const std::function<void(int playerCount)>& onChosen);

private:
    void OnEnable() override;

    std::array<Handle<SceneObject>, 3> _ticks;
};

}  // namespace korvalen
