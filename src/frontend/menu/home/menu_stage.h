#pragma once

#include <array>

#include "engine/scene/component.h"

namespace korvalen {

// The three turntables behind the home panel, and the light and backdrop of the whole menu. A car is a child of its
// turntable.
class MenuStage final : public Component {
public:
    static MenuStage& Build(SceneObject& parent);

    Handle<SceneObject> mainMenuCar_Holder;
    Handle<SceneObject> player_1_turntable;
    std::array<Handle<SceneObject>, 2> partyTurntables;  // left, right

private:
    void Update() override;
};

}  // namespace korvalen
